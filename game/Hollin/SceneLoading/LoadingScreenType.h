#pragma once

#include <array>

namespace Hollin::SceneLoading
{
enum class LoadingScreenType
{
    None = 0,
    Default = 1,
    Doors = 2,
};

// Every value in declaration order.
inline constexpr std::array<LoadingScreenType, 3> kLoadingScreenTypes{
    LoadingScreenType::None, LoadingScreenType::Default, LoadingScreenType::Doors};
} // namespace Hollin::SceneLoading
