#pragma once

#include <string>

#include "engine/Math/Color.h"

namespace Hollin::Utils
{
// Colours for rich-text tags.
class ColorHex
{
public:
    // Red, green and blue as six upper-case hex digits ("AD0216"): each channel clamped to [0, 1], times 255,
    // rounded to the nearest byte (ties to even). Alpha is left out.
    [[nodiscard]] static std::string ToRgb(const Engine::Color& color);
};
} // namespace Hollin::Utils
