#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Hollin::Economy
{
class TrophyBoosterId
{
public:
    static constexpr std::string_view StartItem = "StartItem";
    static constexpr std::string_view StartCell = "StartCell";
    static constexpr std::string_view StartMoney = "StartMoney";

    HOLLIN_CONSTANTS(TrophyBoosterId, StartItem, StartCell, StartMoney)

    // Case-sensitive.
    [[nodiscard]] static bool IsTrophyBoosterId(std::string_view id)
    {
        return id == StartItem || id == StartCell || id == StartMoney;
    }
};
} // namespace Hollin::Economy
