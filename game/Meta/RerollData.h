#pragma once

#include <utility>
#include <vector>

namespace Meta
{
// The in-level "money" prices of the first, second, ... reroll.
class RerollData
{
public:
    RerollData() = default;
    RerollData(std::vector<int> price, int rvRerollPerWave) : RvRerollPerWave(rvRerollPerWave), _price(std::move(price))
    {
    }

    [[nodiscard]] const std::vector<int>& Price() const { return _price; }

    int RvRerollPerWave = 0;

private:
    std::vector<int> _price;
};
} // namespace Meta
