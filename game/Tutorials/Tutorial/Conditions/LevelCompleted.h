/*
 * Compares a level number fixed at construction with the number of the level selected now.
 */
#pragma once

#include <memory>

#include "Meta/ILevelConfig.h"
#include "Progress/ILevelsProgress.h"
#include "Tutorials/Tutorial/Conditions/ITutorialCondition.h"
#include "engine/DI/Ctor.h"

namespace Tutorials::Tutorial
{
// The player has moved past the level: the selected level comes after it.
class LevelCompleted final : public ITutorialCondition
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::ILevelsProgress>, int>;

    LevelCompleted(std::shared_ptr<Progress::ILevelsProgress> levels, int levelNumber)
        : _levels(std::move(levels)), _levelNumber(levelNumber)
    {
    }
    [[nodiscard]] bool IsPassed() const override
    {
        // The comparison is strict: for level 3, a selected level 3 fails and 4 passes. Since it
        // follows the selection, choosing an earlier level would make it false again.
        return _levelNumber < _levels->GetSelectedLevelConfig()->Base().Number();
    }

private:
    std::shared_ptr<Progress::ILevelsProgress> _levels;
    int _levelNumber;
};
} // namespace Tutorials::Tutorial
