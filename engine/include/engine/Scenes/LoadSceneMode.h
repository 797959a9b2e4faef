#pragma once

namespace Engine
{
// Single replaces every loaded scene (the persistent one stays); Additive adds to them.
enum class LoadSceneMode
{
    Single,
    Additive,
};
} // namespace Engine
