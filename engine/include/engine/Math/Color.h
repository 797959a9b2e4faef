/*
 * Holds a colour as four plain floats, with named constants, conversions and a channel-by-channel
 * product. Neither the constructors nor the product clamp, so callers keep the channels in range.
 * A default colour is opaque black, while Clear has alpha 0.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Engine
{
// An RGBA colour with float channels in [0, 1].
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    [[nodiscard]] static constexpr Color White() { return {1, 1, 1, 1}; }
    [[nodiscard]] static constexpr Color Black() { return {0, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color Clear() { return {0, 0, 0, 0}; }
    [[nodiscard]] static constexpr Color Red() { return {1, 0, 0, 1}; }
    [[nodiscard]] static constexpr Color Green() { return {0, 1, 0, 1}; }
    [[nodiscard]] static constexpr Color Blue() { return {0, 0, 1, 1}; }
    // Green sits a little below 1 and blue a little above 0, so this does not equal a colour built
    // as {1, 1, 0}.
    [[nodiscard]] static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    [[nodiscard]] static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    [[nodiscard]] static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    [[nodiscard]] static Color Lerp(const Color& from, const Color& to, float t);
    // Parses "#RRGGBB" or "#RRGGBBAA" (the # optional); false on anything else.
    [[nodiscard]] static bool TryParseHtml(const std::string& text, Color& out);
    // "RRGGBB" in upper case, channels rounded to the nearest byte.
    [[nodiscard]] std::string ToHexRgb() const;
    [[nodiscard]] Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares the channels exactly, with no tolerance, unlike == on Vector2 and Vector3.
    friend bool operator==(const Color& x, const Color& y)
    {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
    // Alpha multiplies like the other channels: two colours at alpha 0.5 give 0.25.
    friend Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
};
} // namespace Engine
