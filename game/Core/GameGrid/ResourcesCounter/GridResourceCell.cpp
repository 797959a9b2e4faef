#include "Core/GameGrid/ResourcesCounter/GridResourceCell.h"

#include <cmath>

#include "engine/Ui/WorldText.h"
#include <fmt/format.h>

namespace Core::GameGrid
{
double GridResourceCell::RoundToTenth(float amountPerSecond)
{
    // Rounded as a double: 0.25f is exact and goes down to 0.2; 0.625f goes to 0.6.
    return std::nearbyint(static_cast<double>(amountPerSecond) * 10.0) / 10.0;
}

void GridResourceCell::Show(float amountPerSecond)
{
    if (auto* label = _labelAmount.Get())
    {
        // fmt's shortest form writes 0.6 as "0.6" and 2.0 as "2", as the labels show them.
        const std::string rate = fmt::format("{}", RoundToTenth(amountPerSecond));
        std::string text;
        for (size_t i = 0; i < _pattern.size(); ++i)
        {
            if (_pattern.compare(i, 3, "{0}") == 0)
            {
                text += _rewardType;
                i += 2;
            }
            else if (_pattern.compare(i, 3, "{1}") == 0)
            {
                text += rate;
                i += 2;
            }
            else
            {
                text += _pattern[i];
            }
        }
        label->SetText(text);
    }
}
} // namespace Core::GameGrid
