#pragma once

#include <array>
#include <string_view>

namespace Meta
{
// Where the tutorial's message popup stands.
class TutorialPopupPositionId
{
public:
    static constexpr std::string_view Bot = "Bot";
    static constexpr std::string_view Center = "Center";
    static constexpr std::string_view Top = "Top";
    static constexpr std::string_view BetweenBagAndStats = "BetweenBagAndStats";

    static constexpr std::array<std::string_view, 4> kValues{Bot, Center, Top, BetweenBagAndStats};
};
} // namespace Meta
