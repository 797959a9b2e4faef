#include "Hollin/Utils/CompositeFormatter.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Hollin/Utils/NumberParsing.h"

namespace Hollin::Utils
{
namespace
{
[[noreturn]] void Fail()
{
    throw std::invalid_argument("Input string was not in a correct format.");
}

int ParseSmallNumber(std::string_view digits)
{
    if (digits.empty() || digits.size() > 3)
    {
        Fail();
    }
    int value = 0;
    for (char c : digits)
    {
        if (c < '0' || c > '9')
        {
            Fail();
        }
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

std::string CompositeFormatter::Format(std::string_view pattern, std::initializer_list<int64_t> args)
{
    std::string result;
    size_t i = 0;
    while (i < pattern.size())
    {
        char c = pattern[i];
        if (c == '}')
        {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}')
            {
                result += '}';
                i += 2;
                continue;
            }
            Fail();
        }
        if (c != '{')
        {
            result += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{')
        {
            result += '{';
            i += 2;
            continue;
        }
        size_t close = pattern.find('}', i);
        if (close == std::string_view::npos)
        {
            Fail();
        }
        std::string_view item = pattern.substr(i + 1, close - i - 1);
        size_t colon = item.find(':');
        int index = ParseSmallNumber(item.substr(0, colon));
        if (index >= static_cast<int>(args.size()))
        {
            Fail();
        }
        int64_t value = *(args.begin() + index);
        int width = 0;
        if (colon != std::string_view::npos)
        {
            std::string_view format = item.substr(colon + 1);
            if (format.empty() || (format.front() != 'D' && format.front() != 'd'))
            {
                Fail();
            }
            width = format.size() > 1 ? ParseSmallNumber(format.substr(1)) : 0;
        }
        uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
        std::string digits = fmt::format("{}", magnitude);
        if (static_cast<int>(digits.size()) < width)
        {
            digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
        }
        if (value < 0)
        {
            result += '-';
        }
        result += digits;
        i = close + 1;
    }
    return result;
}
} // namespace Hollin::Utils
