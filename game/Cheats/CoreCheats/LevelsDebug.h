/*
 * Wires three buttons to level changes for debugging. The buttons and the progress service are
 * handed in from outside, and stepping back and stepping on share one path that takes a signed
 * step.
 */
#pragma once

#include <memory>

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class Button;
}

namespace Progress
{
class ILevelsProgress;
}

namespace Cheats::CoreCheats
{
// Moves the selected level back or on (completing it first) and resets the level progress.
class LevelsDebug : public Engine::DI::Injectable<LevelsDebug>
{
public:
    // Takes shared ownership, so the progress object lives at least as long as this component
    // holds it.
    void Construct(std::shared_ptr<Progress::ILevelsProgress> levelsProgress)
    {
        _levelsProgress = std::move(levelsProgress);
    }
    void SetButtons(Engine::Ref<Engine::Button> next, Engine::Ref<Engine::Button> previous,
                    Engine::Ref<Engine::Button> reset);

    void MoveBy(int step);
    void Reset();

protected:
    void Awake() override;

private:
    // Stepping on is a step of +1; stepping back is the same call with -1.
    void Next() { MoveBy(1); }
    void Previous() { MoveBy(-1); }

    Engine::Ref<Engine::Button> _buttonNextLevel;
    Engine::Ref<Engine::Button> _buttonPrevLevel;
    Engine::Ref<Engine::Button> _buttonReset;
    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
};
} // namespace Cheats::CoreCheats
