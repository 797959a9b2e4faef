#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Ui/ITextMeasurer.h"
#include "engine/Ui/TextRun.h"

namespace Engine
{
// Text sizes for layout. Without an installed measurer (headless) every code point advances half the font size,
// so widths are deterministic; an inline sprite is a square of the font size; lines are 1.2 font sizes high.
class TextMetrics
{
public:
    static constexpr float kAdvancePerCharacter = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    // nullptr restores the headless metric.
    static void SetMeasurer(std::shared_ptr<const ITextMeasurer> measurer);
    [[nodiscard]] static float LineWidth(std::string_view utf8, float fontSize);
    // Width of the widest line ('\n' breaks lines) and height of all lines.
    [[nodiscard]] static Vector2 PreferredSize(const std::vector<TextRun>& runs, float fontSize);
    [[nodiscard]] static size_t CodePointCount(std::string_view utf8);
};
} // namespace Engine
