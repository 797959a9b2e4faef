#include "Hollin/Economy/EconomyJsonFixer.h"

namespace Hollin::Economy
{
namespace
{
// The white space of the regular expressions' \s, ASCII only.
bool IsSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsKeyChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

bool IsWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}
} // namespace

std::string EconomyJsonFixer::FixJson(std::string_view text)
{
    std::string_view trimmed = Trim(text);
    std::string wrapped = trimmed.starts_with('{') ? std::string(trimmed) : "{" + std::string(trimmed) + "}";
    return QuoteValues(QuoteKeys(wrapped));
}

// KeyPattern: at a position that follows "{", white space or ",", optional white space, a run of key characters,
// optional white space and a colon become "run":. Look-behinds read the original text, as the regex does.
std::string EconomyJsonFixer::QuoteKeys(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 16);
    size_t p = 0;
    while (p < text.size())
    {
        if (p > 0 && (text[p - 1] == '{' || text[p - 1] == ',' || IsSpace(text[p - 1])))
        {
            size_t i = p;
            while (i < text.size() && IsSpace(text[i]))
            {
                ++i;
            }
            size_t runStart = i;
            while (i < text.size() && IsKeyChar(text[i]))
            {
                ++i;
            }
            size_t runEnd = i;
            while (i < text.size() && IsSpace(text[i]))
            {
                ++i;
            }
            if (runEnd > runStart && i < text.size() && text[i] == ':')
            {
                result += '"';
                result.append(text.substr(runStart, runEnd - runStart));
                result += "\":";
                p = i + 1;
                continue;
            }
        }
        result += text[p];
        ++p;
    }
    return result;
}

// ValuePattern: a run of word characters that follows a colon and optional white space, and is followed by
// optional white space and "," or "}", is put in quotes.
std::string EconomyJsonFixer::QuoteValues(std::string_view text)
{
    std::string result;
    result.reserve(text.size() + 16);
    size_t p = 0;
    while (p < text.size())
    {
        bool afterColon = false;
        if (p > 0 && !(IsWordChar(text[p - 1])))
        {
            size_t k = p;
            while (k > 0 && IsSpace(text[k - 1]))
            {
                --k;
            }
            afterColon = k > 0 && text[k - 1] == ':';
        }
        if (afterColon && IsWordChar(text[p]))
        {
            size_t i = p;
            while (i < text.size() && IsWordChar(text[i]))
            {
                ++i;
            }
            size_t j = i;
            while (j < text.size() && IsSpace(text[j]))
            {
                ++j;
            }
            if (j < text.size() && (text[j] == ',' || text[j] == '}'))
            {
                result += '"';
                result.append(text.substr(p, i - p));
                result += '"';
                p = i;
                continue;
            }
        }
        result += text[p];
        ++p;
    }
    return result;
}

std::string EconomyJsonFixer::TextForm(const nlohmann::ordered_json& value)
{
    if (value.is_string())
    {
        return value.get<std::string>();
    }
    return value.dump();
}
} // namespace Hollin::Economy
