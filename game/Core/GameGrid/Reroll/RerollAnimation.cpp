/*
 * Plays a hint clip at intervals during the Prepare stage while no gears are left in the sorting
 * root and a reroll is affordable. OnStageStart starts and stops the loop, and the conditions are
 * tested afresh on each round.
 */
#include "Core/GameGrid/Reroll/RerollAnimation.h"

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Reroll/RerollButton.h"
#include "engine/Animation/Animation.h"

namespace Core::GameGrid
{
void RerollAnimation::Setup(RerollButton* rerollButton, Engine::Animation* animation, std::string clip, float delay)
{
    _rerollButton = rerollButton;
    _animation = animation;
    _clip = std::move(clip);
    _delay = delay;
}

void RerollAnimation::OnStageStart(GameLoop::GameplayStage stage,
                                   const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/)
{
    // Comes first so that two Prepare stages in a row never leave two loops running; any other
    // stage just ends the hint.
    StopRoutine(_routine);
    if (stage == GameLoop::GameplayStage::Prepare)
    {
        _routine = StartRoutine(HintLoop());
    }
}

bool RerollAnimation::CanNotifyReroll() const
{
    auto* button = _rerollButton.Get();
    return _gearSpawner && _gearSpawner->SortingRoot().Gears().empty() && button != nullptr && button->CanReroll();
}

Engine::Routine RerollAnimation::HintLoop()
{
    while (true)
    {
        // Waiting comes before the test, so with a delay of 5 the first hint can play after 5
        // seconds, not at once.
        co_yield Engine::Wait::Seconds{_delay};
        if (CanNotifyReroll())
        {
            if (auto* animation = _animation.Get())
            {
                animation->Play(_clip);
            }
        }
    }
}
} // namespace Core::GameGrid
