/*
 * Builds a sprite tag and an amount as one string, with the amount plain, coloured or placed
 * before the tag.
 */
#include "Hollin/Utils/UI/GLYSprite.h"

#include <fmt/format.h>

#include "Hollin/Utils/UI/ColorHex.h"

namespace Hollin::Utils
{
std::string GLYSprite::Apply(std::string_view currencyId)
{
    return fmt::format("<sprite name={}>", currencyId);
}

std::string GLYSprite::Apply(std::string_view currencyId, int amount)
{
    // No space is added: the id "gold" with 50 gives the tag directly followed by 50.
    return fmt::format("{}{}", Apply(currencyId), amount);
}

std::string GLYSprite::ApplySide(std::string_view currencyId, int amount, bool after)
{
    return after ? fmt::format("{}<sprite name={}>", amount, currencyId)
                 : fmt::format("<sprite name={}>{}", currencyId, amount);
}

std::string GLYSprite::Apply(std::string_view currencyId, int amount, bool canSpend)
{
    if (canSpend)
    {
        return Apply(currencyId, amount);
    }
    // The colour opens after the sprite tag, so it wraps the amount alone.
    return fmt::format("{}<color={}>{}</color>", Apply(currencyId), RedColor, amount);
}

std::string GLYSprite::Apply(std::string_view currencyId, int amount, const Engine::Color& color)
{
    // RedColor carries its own hash, but here the format adds it before the digits from ToRgb.
    return fmt::format("<sprite name={}><#{}>{}</color>", currencyId, ColorHex::ToRgb(color), amount);
}
} // namespace Hollin::Utils
