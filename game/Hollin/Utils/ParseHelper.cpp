#include "Hollin/Utils/ParseHelper.h"

#include <algorithm>
#include <stdexcept>

#include "Hollin/Utils/NumberParsing.h"

namespace Hollin::Utils
{
namespace
{
std::string_view CutBraces(std::string_view text)
{
    while (!text.empty() && (text.front() == '{' || text.front() == '}'))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == '{' || text.back() == '}'))
    {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
        {
            return parts;
        }
        start = end + 1;
    }
}

// The first two parts of a braced pair; a pair without ";" has no second part.
std::pair<std::string, std::string> SplitPair(std::string_view text)
{
    std::vector<std::string> parts = Split(CutBraces(text), ';');
    if (parts.size() < 2)
    {
        throw std::out_of_range("Index was outside the bounds of the array.");
    }
    return {parts[0], parts[1]};
}

std::string RemoveSpaces(std::string_view text)
{
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result), [](char c) { return c != ' '; });
    return result;
}
} // namespace

float ParseHelper::ParseFloat(std::string_view str)
{
    std::string text(str);
    std::replace(text.begin(), text.end(), ',', '.');
    float value = 0.0f;
    if (!NumberParsing::TryParseFloat(text, value))
    {
        Engine::Log::Error("Parsing failed: " + text);
        return 0.0f;
    }
    return value;
}

int ParseHelper::ParseInt(std::string_view str)
{
    int32_t value = 0;
    switch (NumberParsing::TryParseInt32(str, value))
    {
    case NumberParsing::Result::Ok:
        return value;
    case NumberParsing::Result::Overflow:
        throw std::overflow_error("Value was either too large or too small for an Int32.");
    case NumberParsing::Result::Format:
        break;
    }
    throw std::invalid_argument("Input string was not in a correct format.");
}

Engine::Vector2 ParseHelper::ParseVector2(std::string_view input)
{
    auto [x, y] = SplitPair(RemoveSpaces(input));
    return {ParseFloat(x), ParseFloat(y)};
}

Engine::Vector2Int ParseHelper::ParseVector2Int(std::string_view input)
{
    auto [x, y] = SplitPair(input);
    return ParseVector2Int(x, y);
}

Engine::Vector2Int ParseHelper::ParseVector2Int(std::string_view x, std::string_view y)
{
    int xValue = ParseInt(x);
    return {xValue, ParseInt(y)};
}

MinMax<float> ParseHelper::ParseMinMaxFloat(std::string_view s)
{
    Engine::Vector2 pair = ParseVector2(s);
    return {pair.x, pair.y};
}

MinMax<float> ParseHelper::ParseMinMaxFloat(std::string_view s1, std::string_view s2)
{
    float min = ParseFloat(s1);
    return {min, ParseFloat(s2)};
}

MinMax<int> ParseHelper::ParseMinMaxInt(std::string_view s)
{
    Engine::Vector2Int pair = ParseVector2Int(s);
    return {pair.x, pair.y};
}

MinMax<int> ParseHelper::ParseMinMaxInt(std::string_view s1, std::string_view s2)
{
    int min = ParseInt(s1);
    return {min, ParseInt(s2)};
}

std::vector<std::string> ParseHelper::SplitMultiValue(std::string_view s)
{
    return Split(CutBraces(s), ';');
}

std::vector<float> ParseHelper::ParseFloatList(std::span<const std::string> list, size_t startIndex)
{
    std::vector<float> values;
    for (size_t i = startIndex; i < list.size() && !list[i].empty(); ++i)
    {
        values.push_back(ParseFloat(list[i]));
    }
    return values;
}

std::vector<int> ParseHelper::ParseIntList(std::span<const std::string> list, size_t startIndex)
{
    std::vector<int> values;
    for (size_t i = startIndex; i < list.size() && !list[i].empty(); ++i)
    {
        values.push_back(ParseInt(list[i]));
    }
    return values;
}

std::vector<std::string> ParseHelper::ParseStringList(std::string_view str)
{
    std::vector<std::string> values;
    if (NumberParsing::TrimBlanks(str).empty())
    {
        return values;
    }
    for (const std::string& part : Split(str, ','))
    {
        if (!part.empty())
        {
            values.emplace_back(NumberParsing::TrimBlanks(part));
        }
    }
    return values;
}

std::vector<Engine::Vector2Int> ParseHelper::ParseLocalCoords(std::string_view str)
{
    std::vector<std::string> lines = Split(str, '\n');
    std::vector<Engine::Vector2Int> coords;
    int lineCount = static_cast<int>(lines.size());
    for (int i = lineCount - 1; i >= 0; --i)
    {
        std::string line;
        std::copy_if(lines[static_cast<size_t>(i)].begin(), lines[static_cast<size_t>(i)].end(),
                     std::back_inserter(line), [](char c) { return c != '{' && c != '}'; });
        std::vector<std::string> entries = Split(line, ',');
        for (size_t j = 0; j < entries.size(); ++j)
        {
            if (ParseInt(entries[j]) == 1)
            {
                coords.emplace_back(static_cast<int>(j), lineCount - 1 - i);
            }
        }
    }
    return coords;
}
} // namespace Hollin::Utils
