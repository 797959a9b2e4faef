#pragma once

#include "engine/Ui/WorldText.h"

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::GameGrid
{
// One rate label beyond the board: how much of one reward type the placed gears earn per second.
class GridResourceCell : public Engine::Component
{
public:
    // The pattern gets the reward type as {0} and the rounded rate as {1}.
    void Setup(std::string rewardType, Engine::WorldText* labelAmount, std::string pattern)
    {
        _rewardType = std::move(rewardType);
        _labelAmount = labelAmount;
        _pattern = std::move(pattern);
    }
    [[nodiscard]] const std::string& RewardType() const { return _rewardType; }

    // The rate rounded to one decimal, halves to the even digit (0.25 shows 0.2, 0.75 shows 0.8).
    void Show(float amountPerSecond);
    [[nodiscard]] static double RoundToTenth(float amountPerSecond);

private:
    std::string _rewardType;
    Engine::Ref<Engine::WorldText> _labelAmount;
    std::string _pattern;
};
} // namespace Core::GameGrid
