#pragma once

#include <string>

#include <fmt/format.h>

namespace Hollin::Utils
{
// A range read from the editor or the balance tables. The order is kept as written: Min may exceed Max.
template <class T> class MinMax
{
public:
    constexpr MinMax() = default;
    constexpr MinMax(T min, T max) : _min(min), _max(max) {}

    [[nodiscard]] constexpr T Min() const { return _min; }
    [[nodiscard]] constexpr T Max() const { return _max; }

    [[nodiscard]] std::string ToString() const { return fmt::format("Min: {}, Max: {}", _min, _max); }

    friend constexpr bool operator==(const MinMax& a, const MinMax& b) = default;

private:
    T _min{};
    T _max{};
};
} // namespace Hollin::Utils
