/*
 * Names the arena skins as compile-time strings, compared and stored by their text.
 */
#pragma once

#include <string_view>

#include "Hollin/Utils/ConstField.h"

namespace Meta
{
// The arena skins a level can use.
class ArenaSkinId
{
public:
    static constexpr std::string_view Grass = "grass";
    static constexpr std::string_view Desert = "desert";
    static constexpr std::string_view Winter = "winter";
    static constexpr std::string_view Town = "town";
    static constexpr std::string_view WheatField = "wheat-field";

    // Repeats the constants by name, so a skin added above must be added here to be listed.
    HOLLIN_CONSTANTS(ArenaSkinId, Grass, Desert, Winter, Town, WheatField)
};
} // namespace Meta
