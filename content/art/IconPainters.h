#pragma once

#include <string>
#include <string_view>

namespace Content
{
// The currency and gear reward icons, drawn by painters named "Icon <id>": a coin for "soft", a gem for "hard", a
// stack of coins for "money", a log for "wood", an ingot for "metal", a heart for "heal-unit", a fort with a cross
// for "heal-base" and a shield for "armor-base".
class IconPainters
{
public:
    static void Register();
    // The painter of an id's icon; every id above has one.
    [[nodiscard]] static std::string PainterFor(std::string_view id);
    // Puts the currency icons in the default sprite asset of texts, so "<sprite name=soft>" draws the coin.
    static void RegisterTextSprites();
};
} // namespace Content
