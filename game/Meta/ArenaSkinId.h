#pragma once

#include <array>
#include <string_view>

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

    static constexpr std::array<std::string_view, 5> kValues{Grass, Desert, Winter, Town, WheatField};
};
} // namespace Meta
