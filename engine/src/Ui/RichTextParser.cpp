/*
 * Turns marked-up text into a flat list of runs, each carrying the colour and material in force
 * where it starts. Parse splits the input at angle brackets and feeds the pieces to a Builder,
 * which either applies a tag to its style stacks, adds a sprite run, or refuses the tag. Refused
 * tags and stray brackets go back in as ordinary text, so malformed input is shown and not
 * dropped. Tag names and colour names ignore case.
 */
#include "engine/Ui/RichTextParser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

namespace Engine
{
namespace
{
// Open tags, innermost last. The two stacks are independent, so closing a colour leaves a material
// opened after it in force.
struct Style
{
    std::vector<Color> Colors;
    std::vector<std::string> Materials;
};

std::string Lower(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    {
        text.remove_suffix(1);
    }
    return text;
}

std::string_view Unquote(std::string_view value)
{
    value = Trim(value);
    // Quotes are removed only as a matching pair, and the length check keeps a lone quote from
    // matching itself. Spaces inside the quotes survive.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<Color> ParseColor(std::string_view value)
{
    value = Unquote(value);
    // A leading # commits the value to the HTML colour parser; if that fails, the names aren't
    // tried.
    if (!value.empty() && value.front() == '#')
    {
        Color color;
        if (Color::TryParseHtml(std::string(value), color))
        {
            return color;
        }
        return std::nullopt;
    }
    static const std::array<std::pair<const char*, Color>, 8> kNamed{{
        {"black", Color::Black()},
        {"blue", Color::Blue()},
        {"green", Color::Green()},
        {"orange", Color(1.0f, 0.5f, 0.0f)},
        {"purple", Color(0.627451f, 0.1254902f, 0.9411765f)},
        {"red", Color::Red()},
        {"white", Color::White()},
        {"yellow", Color::Yellow()},
    }};
    std::string name = Lower(value);
    for (const auto& [key, color] : kNamed)
    {
        if (name == key)
        {
            return color;
        }
    }
    return std::nullopt;
}

// The value of `key=value` at the start of the tag body (after the tag name), or none.
std::optional<std::string_view> Attribute(std::string_view body, std::string_view key)
{
    body = Trim(body);
    // The body must be longer than the key, since a key alone has no value.
    if (body.size() <= key.size() || Lower(body.substr(0, key.size())) != key)
    {
        return std::nullopt;
    }
    std::string_view rest = Trim(body.substr(key.size()));
    // Spaces around the equals sign are accepted, but nothing else may follow the key:
    // "colorful=red" leaves "ful=red" and is refused.
    if (rest.empty() || rest.front() != '=')
    {
        return std::nullopt;
    }
    // The value is the whole rest of the tag, so in "name=a size=2" it is "a size=2" and not just
    // "a".
    std::string_view value = Unquote(rest.substr(1));
    if (value.empty())
    {
        return std::nullopt;
    }
    return value;
}

class Builder
{
public:
    // Text that continues in the same style extends the last run, so a literal bracket or a tag
    // without effect doesn't split it. A sprite between two texts does keep them apart.
    void AddText(std::string_view text)
    {
        if (text.empty())
        {
            return;
        }
        TextRun run = Styled(TextRun::Kind::Text);
        if (!_runs.empty() && _runs.back().Type == TextRun::Kind::Text && _runs.back().TextColor == run.TextColor &&
            _runs.back().Material == run.Material)
        {
            _runs.back().Content += text;
            return;
        }
        run.Content = std::string(text);
        _runs.push_back(std::move(run));
    }
    void AddSprite(std::string_view name)
    {
        TextRun run = Styled(TextRun::Kind::Sprite);
        run.Content = std::string(name);
        _runs.push_back(std::move(run));
    }
    // Applies a tag body; false when it is not a tag we understand.
    bool ApplyTag(std::string_view body)
    {
        std::string_view trimmed = Trim(body);
        std::string lower = Lower(trimmed);
        // A closing tag with nothing open is still consumed: it changes nothing, but it doesn't
        // appear as text either.
        if (lower == "/color")
        {
            if (!_style.Colors.empty())
            {
                _style.Colors.pop_back();
            }
            return true;
        }
        if (lower == "/material")
        {
            if (!_style.Materials.empty())
            {
                _style.Materials.pop_back();
            }
            return true;
        }
        if (!trimmed.empty() && trimmed.front() == '#')
        {
            auto color = ParseColor(trimmed);
            if (!color)
            {
                return false;
            }
            _style.Colors.push_back(*color);
            return true;
        }
        // This only tests the prefix; Attribute then checks the exact form. A bad colour returns
        // false without touching the stack, so the tag is shown literally.
        if (lower.rfind("color", 0) == 0)
        {
            auto value = Attribute(trimmed, "color");
            auto color = value ? ParseColor(*value) : std::nullopt;
            if (!color)
            {
                return false;
            }
            _style.Colors.push_back(*color);
            return true;
        }
        if (lower.rfind("material", 0) == 0)
        {
            auto value = Attribute(trimmed, "material");
            if (!value)
            {
                return false;
            }
            // Stored as a string of its own, because the view points into the caller's text.
            _style.Materials.emplace_back(*value);
            return true;
        }
        // The length is checked before index 6 is read. The space after the name is required, and
        // lower and trimmed have equal lengths, so the same index serves for both.
        if (lower.rfind("sprite", 0) == 0 && lower.size() > 6 && std::isspace(static_cast<unsigned char>(lower[6])))
        {
            auto value = Attribute(trimmed.substr(6), "name");
            if (!value)
            {
                return false;
            }
            AddSprite(*value);
            return true;
        }
        return false;
    }
    // Moves the runs out, so this is the last call on a builder.
    std::vector<TextRun> Take() { return std::move(_runs); }

private:
    // The innermost open tag wins. Without one, the colour or material keeps the run's default,
    // which leaves the choice to whoever draws it.
    TextRun Styled(TextRun::Kind kind) const
    {
        TextRun run;
        run.Type = kind;
        if (!_style.Colors.empty())
        {
            run.TextColor = _style.Colors.back();
        }
        if (!_style.Materials.empty())
        {
            run.Material = _style.Materials.back();
        }
        return run;
    }

    Style _style;
    std::vector<TextRun> _runs;
};
} // namespace

std::vector<TextRun> RichTextParser::Parse(std::string_view text)
{
    Builder builder;
    size_t position = 0;
    while (position < text.size())
    {
        size_t open = text.find('<', position);
        if (open == std::string_view::npos)
        {
            builder.AddText(text.substr(position));
            break;
        }
        builder.AddText(text.substr(position, open - position));
        size_t close = text.find('>', open + 1);
        // A '<' opening another one before closing is literal too.
        size_t nextOpen = text.find('<', open + 1);
        // In "a < b <color=red>c" the first bracket meets another before any '>', so "< b " is
        // added as text and parsing resumes at the real tag. With no '>' left at all, the rest is
        // text. The end always lies beyond open, so the loop advances.
        if (close == std::string_view::npos || (nextOpen != std::string_view::npos && nextOpen < close))
        {
            size_t end = nextOpen == std::string_view::npos ? text.size() : nextOpen;
            if (close == std::string_view::npos)
            {
                end = text.size();
            }
            builder.AddText(text.substr(open, end - open));
            position = end;
            continue;
        }
        std::string_view body = text.substr(open + 1, close - open - 1);
        // Unknown tags keep their brackets: "<b>x" comes out as one run with exactly that text,
        // and an empty "<>" is kept too.
        if (!builder.ApplyTag(body))
        {
            builder.AddText(text.substr(open, close - open + 1));
        }
        position = close + 1;
    }
    return builder.Take();
}

// Sprites add nothing, so positions in the result don't count them.
std::string RichTextParser::PlainText(const std::vector<TextRun>& runs)
{
    std::string result;
    for (const auto& run : runs)
    {
        if (run.Type == TextRun::Kind::Text)
        {
            result += run.Content;
        }
    }
    return result;
}

// Skips tag handling altogether. Empty text gives no runs, just as Parse does.
std::vector<TextRun> RichTextParser::Literal(std::string_view text)
{
    std::vector<TextRun> runs;
    if (!text.empty())
    {
        runs.push_back({TextRun::Kind::Text, std::string(text), std::nullopt, {}});
    }
    return runs;
}
} // namespace Engine
