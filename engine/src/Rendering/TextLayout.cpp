/*
 * Breaks styled runs into words and inline sprites, packs those into lines and turns the lines
 * into positioned boxes inside an area, with y pointing up. Widths are measured first, because
 * wrapping depends on them, and the block can be aligned only once the number of lines is known.
 */
#include "engine/Rendering/TextLayout.h"

#include "engine/Ui/TextMetrics.h"
#include "engine/Ui/TextSpriteAsset.h"

namespace Engine
{
namespace
{
struct Token
{
    std::string Text;
    SpritePtr Sprite;
    bool IsSprite = false;
    bool NewLine = false;
    Color TokenColor;
    float Width = 0.0f;
};

// Words keep their trailing spaces so lines can break after them.
void SplitWords(const std::string& text, const Color& color, float fontSize, std::vector<Token>& out)
{
    std::string word;
    auto flush = [&]
    {
        if (!word.empty())
        {
            // The width is measured with the trailing spaces, so the next word starts in the right
            // place.
            out.push_back({word, nullptr, false, false, color, TextMetrics::LineWidth(word, fontSize)});
            word.clear();
        }
    };
    for (char c : text)
    {
        if (c == '\n')
        {
            flush();
            Token newline;
            newline.NewLine = true;
            out.push_back(newline);
            continue;
        }
        // A word ends at the first other character after a space: "ab  cd" becomes "ab  " and
        // "cd".
        if (c != ' ' && !word.empty() && word.back() == ' ')
        {
            flush();
        }
        word.push_back(c);
    }
    flush();
}

float TrimmedWidth(const Token& token, float fontSize)
{
    if (token.IsSprite || token.Text.empty() || token.Text.back() != ' ')
    {
        return token.Width;
    }
    // Measures the word without its trailing spaces; a token of spaces alone counts as 0.
    const auto end = token.Text.find_last_not_of(' ');
    return end == std::string::npos ? 0.0f : TextMetrics::LineWidth(token.Text.substr(0, end + 1), fontSize);
}
} // namespace

Vector2 TextLayout::AlignmentFactors(TextAlignment alignment)
{
    switch (alignment)
    {
    case TextAlignment::TopLeft:
        return {0.0f, 1.0f};
    case TextAlignment::Top:
        return {0.5f, 1.0f};
    case TextAlignment::TopRight:
        return {1.0f, 1.0f};
    case TextAlignment::Left:
        return {0.0f, 0.5f};
    case TextAlignment::Center:
        return {0.5f, 0.5f};
    case TextAlignment::Right:
        return {1.0f, 0.5f};
    case TextAlignment::BottomLeft:
        return {0.0f, 0.0f};
    case TextAlignment::Bottom:
        return {0.5f, 0.0f};
    case TextAlignment::BottomRight:
        return {1.0f, 0.0f};
    }
    // A value outside the enum is treated as centred.
    return {0.5f, 0.5f};
}

std::vector<TextPiece> TextLayout::Layout(const std::vector<TextRun>& runs, const TextSpriteAsset* sprites,
                                          float fontSize, const Color& baseColor, const Rect& area,
                                          TextAlignment alignment, bool wrap)
{
    std::vector<Token> tokens;
    for (const TextRun& run : runs)
    {
        Color color = run.TextColor ? *run.TextColor : baseColor;
        // A run with its own colour still fades with the base: alpha 0.5 under a base of 0.5 gives
        // 0.25. The base colour already holds its alpha, so it is multiplied by 1.
        color.a *= run.TextColor ? baseColor.a : 1.0f;
        if (run.Type == TextRun::Kind::Sprite)
        {
            Token token;
            token.IsSprite = true;
            // A sprite that isn't found keeps its token and its width, so it leaves a gap and no
            // piece.
            token.Sprite = sprites ? sprites->Find(run.Content) : nullptr;
            // Sprites keep their own colours and follow only the alpha of the text.
            token.TokenColor = Color::White().WithAlpha(baseColor.a);
            token.Width = fontSize;
            tokens.push_back(token);
            continue;
        }
        SplitWords(run.Content, color, fontSize, tokens);
    }

    // One line exists from the start, so back() is valid below and the block is at least one line
    // high.
    std::vector<std::vector<Token>> lines(1);
    std::vector<float> widths(1, 0.0f);
    for (const Token& token : tokens)
    {
        if (token.NewLine)
        {
            lines.emplace_back();
            widths.push_back(0.0f);
            continue;
        }
        // Trailing spaces may hang over the edge without causing a break. The check for an empty
        // line lets a word wider than the area stand on a line of its own instead of leaving a
        // blank one before it.
        if (wrap && !lines.back().empty() && widths.back() + TrimmedWidth(token, fontSize) > area.width)
        {
            lines.emplace_back();
            widths.push_back(0.0f);
        }
        lines.back().push_back(token);
        widths.back() += token.Width;
    }

    const Vector2 align = AlignmentFactors(alignment);
    const float lineHeight = fontSize * TextMetrics::kLineHeight;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    // A block 40 high in an area 100 high at y 0 starts at 60 for the top, 30 for the middle and 0
    // for the bottom.
    const float blockBottom = area.y + (area.height - blockHeight) * align.y;
    std::vector<TextPiece> pieces;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const float y = blockBottom + blockHeight - static_cast<float>(i + 1) * lineHeight;
        float x = area.x + (area.width - widths[i]) * align.x;
        for (const Token& token : lines[i])
        {
            // Neighbouring words of one colour draw as one piece.
            if (!token.IsSprite && !pieces.empty() && !pieces.back().Sprite && pieces.back().Box.y == y &&
                pieces.back().PieceColor == token.TokenColor && pieces.back().Box.x + pieces.back().Box.width == x)
            {
                // A gap in x, such as one left by a sprite that wasn't found, starts a new piece
                // instead.
                pieces.back().Text += token.Text;
                pieces.back().Box.width += token.Width;
            }
            else if (token.IsSprite)
            {
                if (token.Sprite)
                {
                    // The sprite's box is as high as the font size and centred in the taller or
                    // lower line.
                    pieces.push_back({{},
                                      token.Sprite,
                                      token.TokenColor,
                                      Rect(x, y + (lineHeight - fontSize) * 0.5f, token.Width, fontSize)});
                }
            }
            else
            {
                pieces.push_back({token.Text, nullptr, token.TokenColor, Rect(x, y, token.Width, lineHeight)});
            }
            x += token.Width;
        }
    }
    return pieces;
}
} // namespace Engine
