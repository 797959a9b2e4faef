#pragma once

#include <string>
#include <string_view>

#include "engine/Math/Color.h"

namespace Hollin::Utils
{
// Rich-text sprite tags for currency amounts; the currency id doubles as the sprite's name.
class GLYSprite
{
public:
    // The colour of an amount the player cannot afford.
    static constexpr std::string_view RedColor = "#AD0216";

    // "<sprite name=<id>>"
    [[nodiscard]] static std::string Apply(std::string_view currencyId);
    // The sprite tag, then the amount.
    [[nodiscard]] static std::string Apply(std::string_view currencyId, int amount);
    // The amount after the tag (after false) or before it (after true).
    [[nodiscard]] static std::string ApplySide(std::string_view currencyId, int amount, bool after);
    // Without canSpend the amount is coloured RedColor.
    [[nodiscard]] static std::string Apply(std::string_view currencyId, int amount, bool canSpend);
    // The amount in the given colour.
    [[nodiscard]] static std::string Apply(std::string_view currencyId, int amount, const Engine::Color& color);
};
} // namespace Hollin::Utils
