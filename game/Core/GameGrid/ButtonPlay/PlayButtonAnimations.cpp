/*
 * Repeats a hint during Prepare: a routine wakes every _delay seconds and plays the configured
 * clip when the offer row is empty and no reroll can be made. Each stage start first stops the
 * previous routine, so no second loop piles up and none runs on into Action.
 */
#include "Core/GameGrid/ButtonPlay/PlayButtonAnimations.h"

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Reroll/RerollButton.h"
#include "engine/Animation/Animation.h"

namespace Core::GameGrid
{
void PlayButtonAnimations::Setup(RerollButton* rerollButton, Engine::Animation* animation, std::string clip,
                                 float delay)
{
    _rerollButton = rerollButton;
    _animation = animation;
    _clip = std::move(clip);
    _delay = delay;
}

void PlayButtonAnimations::OnStageStart(GameLoop::GameplayStage stage,
                                        const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/)
{
    StopRoutine(_routine);
    if (stage == GameLoop::GameplayStage::Prepare)
    {
        _routine = StartRoutine(HintLoop());
    }
}

Engine::Routine PlayButtonAnimations::HintLoop()
{
    while (true)
    {
        // The wait comes before the check, so the earliest hint is one full delay into Prepare.
        co_yield Engine::Wait::Seconds{_delay};
        const bool rowEmpty = _gearSpawner && _gearSpawner->SortingRoot().Gears().empty();
        auto* reroll = _rerollButton.Get();
        const bool canReroll = reroll != nullptr && reroll->CanReroll();
        if (rowEmpty && !canReroll)
        {
            if (auto* animation = _animation.Get())
            {
                animation->Play(_clip);
            }
        }
    }
}
} // namespace Core::GameGrid
