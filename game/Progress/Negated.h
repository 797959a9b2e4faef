#pragma once

#include <limits>

namespace Progress
{
// -amount without the overflow of negating the smallest int.
[[nodiscard]] inline int Negated(int amount)
{
    return amount == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -amount;
}
} // namespace Progress
