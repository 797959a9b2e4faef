#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Hollin::Economy
{
class TrophyBoosterId
{
public:
    static constexpr std::string_view StartItem = "StartItem";
    static constexpr std::string_view StartCell = "StartCell";
    static constexpr std::string_view StartMoney = "StartMoney";

    static constexpr std::array<std::string_view, 3> kValues{StartItem, StartCell, StartMoney};

    // Case-sensitive.
    [[nodiscard]] static bool IsTrophyBoosterId(std::string_view id)
    {
        return std::ranges::find(kValues, id) != kValues.end();
    }
};
} // namespace Hollin::Economy
