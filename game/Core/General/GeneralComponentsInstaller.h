#pragma once

#include "Core/ActionStage/FightView.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Core::General
{
// Scene installer of the "Gameplay" scene: puts the board's gear offer and aligner and the fight into the scene's
// container. A scene without a fight (tests, a board-only scene) binds the board's objects only.
class GeneralComponentsInstaller : public Engine::DI::MonoInstaller
{
public:
    void SetGearSpawner(GameGrid::GearSpawner* gearSpawner) { _gearSpawner = gearSpawner; }
    void SetFightView(ActionStage::FightView* fightView) { _fightView = fightView; }

    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Ref<GameGrid::GearSpawner> _gearSpawner;
    Engine::Ref<ActionStage::FightView> _fightView;
};
} // namespace Core::General
