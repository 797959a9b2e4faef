#pragma once

#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "engine/Core/Component.h"

namespace Core::GameGrid
{
// STAND-IN until the board arrives: the gear offer of the "Gameplay" scene, reduced to its place on the level
// listener bus (Order 50). The board replaces this class with the real offer.
class GearSpawner : public Engine::Component,
                    public GameLoop::ILevelStartListener,
                    public GameLoop::IStageStartListener,
                    public GameLoop::ILevelEndListener
{
public:
    static constexpr int kOrder = 50;

    [[nodiscard]] int Order() const override { return kOrder; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/) override {}
    void OnStageStart(GameLoop::GameplayStage /*stage*/,
                      const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/) override
    {
    }
    void OnGameOver(GameLoop::LevelEndResult /*result*/) override {}
};
} // namespace Core::GameGrid
