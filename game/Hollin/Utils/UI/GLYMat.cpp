/*
 * Wraps text in a material tag, with an optional colour tag nested inside it.
 */
#include "Hollin/Utils/UI/GLYMat.h"

#include <fmt/format.h>

#include "Hollin/Utils/UI/ColorHex.h"

namespace Hollin::Utils
{
std::string GLYMat::Apply(std::string_view value) const
{
    return fmt::format("<material=\"{}\">{}</material>", _path, value);
}

std::string GLYMat::Apply(std::string_view value, std::string_view colorHTML) const
{
    // colorHTML goes into the tag as it is, so a hex colour must bring its own hash.
    return fmt::format("<material=\"{}\"><{}>{}</color></material>", _path, colorHTML, value);
}

std::string GLYMat::Apply(std::string_view value, const Engine::Color& color) const
{
    return Apply(value, "#" + ColorHex::ToRgb(color));
}
} // namespace Hollin::Utils
