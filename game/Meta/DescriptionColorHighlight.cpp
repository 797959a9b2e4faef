/*
 * Turns named tags in a text into colour tags by plain, case-sensitive search. Opening and closing
 * tags are replaced in separate passes without being paired, so a lone tag is changed as well.
 */
#include "Meta/DescriptionColorHighlight.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace Meta
{
namespace
{
// Each channel clamped to [0, 1], times 255, to the nearest integer (halves up).
int ToByte(float channel)
{
    // For example, 0.5 gives floor(127.5 + 0.5) = 128.
    return static_cast<int>(std::floor(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f));
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos)
    {
        text.replace(position, from.size(), to);
        // Continues behind the inserted text; otherwise a replacement containing the searched text
        // would be found again without end.
        position += to.size();
    }
    return text;
}
} // namespace

std::string DescriptionColorHighlight::FixHighlightedParts(std::string message) const
{
    std::string open = fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>", ToByte(_color.r), ToByte(_color.g),
                                   ToByte(_color.b), ToByte(_color.a));
    message = ReplaceAll(std::move(message), "<" + _name + ">", open);
    return ReplaceAll(std::move(message), "</" + _name + ">", "</color>");
}

std::string DescriptionColorHighlight::FixHighlightedParts(const std::vector<DescriptionColorHighlight>& highlights,
                                                           std::string message)
{
    for (const auto& highlight : highlights)
    {
        // Each highlight works on the text the previous one returned.
        message = highlight.FixHighlightedParts(std::move(message));
    }
    return message;
}
} // namespace Meta
