#pragma once

namespace Hollin::SceneLoading
{
// How a scene joins the loaded ones.
enum class LoadSceneMode
{
    Single = 0,
    Additive = 1,
};
} // namespace Hollin::SceneLoading
