#pragma once

#include <string>
#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Ui/TextAlignment.h"
#include "engine/Ui/TextRun.h"

namespace Engine
{
class TextSpriteAsset;

// One placed piece of a laid-out text: characters in one colour, or an inline sprite, with its box in the text's
// local units (y up).
struct TextPiece
{
    std::string Text;
    SpritePtr Sprite;
    Color PieceColor;
    Rect Box;
};

// Places rich-text runs in an area: lines break at '\n' and, when wrapping, between words that would pass the
// area's width; lines are TextMetrics::kLineHeight font sizes apart, the block aligned in the area. Widths come
// from TextMetrics, so layout and drawing agree with the installed measurer.
class TextLayout
{
public:
    [[nodiscard]] static std::vector<TextPiece> Layout(const std::vector<TextRun>& runs, const TextSpriteAsset* sprites,
                                                       float fontSize, const Color& baseColor, const Rect& area,
                                                       TextAlignment alignment, bool wrap);
    // Fractions of the free space left of and below the block: TopLeft is (0, 1), Center (0.5, 0.5).
    [[nodiscard]] static Vector2 AlignmentFactors(TextAlignment alignment);
};
} // namespace Engine
