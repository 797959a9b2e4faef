#pragma once

#include <string>
#include <string_view>

namespace Hollin::Economy
{
// Key comparisons use ASCII letter case only, never the locale's (a Turkish dotless i must not match).
class AsciiText
{
public:
    [[nodiscard]] static std::string ToLower(std::string_view text)
    {
        std::string result(text);
        for (char& c : result)
        {
            if (c >= 'A' && c <= 'Z')
            {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        return result;
    }
};
} // namespace Hollin::Economy
