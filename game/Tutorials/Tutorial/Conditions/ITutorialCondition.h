#pragma once

namespace Tutorials::Tutorial
{
// A yes/no question about the player's progress or the game's state, asked afresh whenever a trigger fires.
class ITutorialCondition
{
public:
    virtual ~ITutorialCondition() = default;

    [[nodiscard]] virtual bool IsPassed() const = 0;
};
} // namespace Tutorials::Tutorial
