#include "Core/GameGrid/ButtonPlay/PlayButtonAnimations.h"

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "engine/Animation/Animation.h"

namespace Core::GameGrid
{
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
        co_yield Engine::Wait::Seconds{_delay};
        const bool rowEmpty = _gearSpawner && _gearSpawner->SortingRoot().Gears().empty();
        const bool canReroll = _canReroll && _canReroll();
        if (rowEmpty && !canReroll)
        {
            if (auto* animation = _animation.Get(); animation != nullptr && !_clip.empty())
            {
                animation->Play(_clip);
            }
        }
    }
}
} // namespace Core::GameGrid
