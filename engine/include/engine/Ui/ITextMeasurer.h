#pragma once

#include <string_view>

namespace Engine
{
// Measures a single line of characters for layout; the window backend installs one that asks its font.
class ITextMeasurer
{
public:
    virtual ~ITextMeasurer() = default;
    [[nodiscard]] virtual float LineWidth(std::string_view utf8, float fontSize) const = 0;
};
} // namespace Engine
