/*
 * Steps through the levels and resets their progress from three buttons, with the levels progress
 * as the only state it changes.
 */
#include "Cheats/CoreCheats/LevelsDebug.h"

#include "Meta/ILevelBaseSettings.h"
#include "Meta/ILevelConfig.h"
#include "Progress/ILevelsProgress.h"
#include "Progress/IResetable.h"
#include "engine/Ui/Button.h"

namespace Cheats::CoreCheats
{
void LevelsDebug::SetButtons(Engine::Ref<Engine::Button> next, Engine::Ref<Engine::Button> previous,
                             Engine::Ref<Engine::Button> reset)
{
    _buttonNextLevel = std::move(next);
    _buttonPrevLevel = std::move(previous);
    _buttonReset = std::move(reset);
}

void LevelsDebug::Awake()
{
    if (Engine::Button* next = _buttonNextLevel.Get())
    {
        next->OnClick().Add(this, &LevelsDebug::Next);
    }
    if (Engine::Button* previous = _buttonPrevLevel.Get())
    {
        previous->OnClick().Add(this, &LevelsDebug::Previous);
    }
    if (Engine::Button* reset = _buttonReset.Get())
    {
        reset->OnClick().Add(this, &LevelsDebug::Reset);
    }
}

// Completes the selected level before leaving it, whichever way the step goes, then moves by
// number: from level 5 a step of 1 asks for 6 and a step of -1 for 4. A level must be selected, as
// its config is dereferenced.
void LevelsDebug::MoveBy(int step)
{
    std::shared_ptr<const Meta::ILevelConfig> selected = _levelsProgress->GetSelectedLevelConfig();
    if (!_levelsProgress->IsCompleted(*selected))
    {
        _levelsProgress->CompleteLevel(*selected);
    }
    _levelsProgress->MoveToLevelNumber(selected->Base().Number() + step);
}

void LevelsDebug::Reset()
{
    // Resetting is an optional interface of the progress; with one that lacks it the click does
    // nothing.
    if (auto* resetable = dynamic_cast<Progress::IResetable*>(_levelsProgress.get()))
    {
        resetable->Reset();
    }
}
} // namespace Cheats::CoreCheats
