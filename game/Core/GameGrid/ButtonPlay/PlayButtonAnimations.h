#pragma once

#include "Core/GameGrid/GearSpawner/GearSpawner.h"

#include <memory>
#include <string>

#include "Core/GameLoop/IStageStartListener.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Routines/RoutineHandle.h"

namespace Engine
{
class Animation;
}

namespace Core::GameGrid
{
class RerollButton;

// Nudges the player towards the play button when the offer row is empty and no reroll is affordable.
class PlayButtonAnimations : public Engine::DI::Injectable<PlayButtonAnimations>, public GameLoop::IStageStartListener
{
public:
    void Construct(std::shared_ptr<GearSpawner> gearSpawner) { _gearSpawner = std::move(gearSpawner); }
    // Without a reroll button the hint treats rerolls as unaffordable.
    void Setup(RerollButton* rerollButton, Engine::Animation* animation, std::string clip, float delay = 6.0f);

    [[nodiscard]] int Order() const override { return 99999; }
    void OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;

private:
    Engine::Routine HintLoop();

    Engine::Ref<RerollButton> _rerollButton;
    Engine::Ref<Engine::Animation> _animation;
    std::string _clip;
    float _delay = 6.0f;
    std::shared_ptr<GearSpawner> _gearSpawner;
    Engine::RoutineHandle _routine;
};
} // namespace Core::GameGrid
