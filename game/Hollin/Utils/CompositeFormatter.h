#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Hollin::Utils
{
// Fills composite patterns such as "{1:D2}:{2:D2}" with integers through the engine's formatter, locale-free:
// "{n}" writes argument n in plain decimal, "{n:Dk}" pads it with zeros to at least k digits (a minus sign goes in
// front: "-05"), "{{" and "}}" are literal braces. Where the engine's formatter would log a malformed pattern or a
// missing argument and show the pattern, this throws std::invalid_argument instead.
class CompositeFormatter
{
public:
    [[nodiscard]] static std::string Format(std::string_view pattern, std::initializer_list<int64_t> args);
};
} // namespace Hollin::Utils
