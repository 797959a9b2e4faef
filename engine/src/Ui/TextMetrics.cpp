/*
 * Measures text runs for layout, using an installed measurer if there is one and otherwise an
 * estimate from the number of code points. PreferredSize walks the runs and leaves the width of
 * each piece of a line to LineWidth.
 */
#include "engine/Ui/TextMetrics.h"

#include <algorithm>

#include "engine/Ui/LayoutRebuilder.h"

namespace Engine
{
namespace
{
std::shared_ptr<const ITextMeasurer>& Measurer()
{
    // A function-local static is created on first use, so code running during static
    // initialization can reach it.
    static std::shared_ptr<const ITextMeasurer> measurer;
    return measurer;
}
} // namespace

void TextMetrics::SetMeasurer(std::shared_ptr<const ITextMeasurer> measurer)
{
    Measurer() = std::move(measurer);
    // Every label measures anew.
    LayoutRebuilder::MarkEverything();
}

size_t TextMetrics::CodePointCount(std::string_view utf8)
{
    // Continuation bytes (10xxxxxx) do not start a code point.
    return static_cast<size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

float TextMetrics::LineWidth(std::string_view utf8, float fontSize)
{
    if (const auto& measurer = Measurer())
    {
        return measurer->LineWidth(utf8, fontSize);
    }
    return static_cast<float>(CodePointCount(utf8)) * fontSize * kAdvancePerCharacter;
}

Vector2 TextMetrics::PreferredSize(const std::vector<TextRun>& runs, float fontSize)
{
    if (runs.empty())
    {
        return Vector2::Zero();
    }
    float widest = 0.0f;
    // Carried from run to run, because a line ends only at a newline: the runs "ab" and "c\nd"
    // make the lines "abc" and "d". A trailing newline therefore adds an empty line to the height.
    float line = 0.0f;
    int lines = 1;
    for (const auto& run : runs)
    {
        if (run.Type == TextRun::Kind::Sprite)
        {
            // A sprite takes a square of the font size.
            line += fontSize;
            continue;
        }
        std::string_view rest = run.Content;
        for (size_t brk = rest.find('\n'); brk != std::string_view::npos; brk = rest.find('\n'))
        {
            line += LineWidth(rest.substr(0, brk), fontSize);
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            rest.remove_prefix(brk + 1);
        }
        line += LineWidth(rest, fontSize);
    }
    widest = std::max(widest, line);
    return {widest, static_cast<float>(lines) * fontSize * kLineHeight};
}
} // namespace Engine
