/*
 * Compares the last level the player reached with the level at which the stats unlock talents.
 */
#pragma once

#include <memory>

#include "Meta/BaseStats.h"
#include "Progress/ILevelsProgress.h"
#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Tutorial
{
class TalentsUnlocked final : public ITutorialCondition
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::ILevelsProgress>, std::shared_ptr<Meta::BaseStats>>;

    TalentsUnlocked(std::shared_ptr<Progress::ILevelsProgress> levels, std::shared_ptr<Meta::BaseStats> stats)
        : _levels(std::move(levels)), _stats(std::move(stats))
    {
    }
    [[nodiscard]] bool IsPassed() const override
    {
        // Reaching the unlock level is enough: with an unlock at 5, reaching 4 fails and 5 passes.
        // Unlike LevelCompleted, this does not depend on the selected level.
        return _levels->GetLastReachedLevelNumber() >= _stats->TalentsLevelUnlock();
    }

private:
    std::shared_ptr<Progress::ILevelsProgress> _levels;
    std::shared_ptr<Meta::BaseStats> _stats;
};
} // namespace Tutorials::Tutorial
