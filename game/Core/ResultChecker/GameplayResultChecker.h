#pragma once

#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/GameLoop/LevelEndResult.h"
#include "engine/Core/Component.h"
#include "engine/Events/Event.h"

namespace Core::ResultChecker
{
// A result checker that never decides anything: the level's result comes from the loop and the fight.
class GameplayResultChecker : public Engine::Component, public GameLoop::ILevelStartListener
{
public:
    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/) override { Updated.Raise(); }

    [[nodiscard]] GameLoop::LevelEndResult GetResult() const { return GameLoop::LevelEndResult::Incomplete; }
    void OnMoveCompleted() {}

    Engine::Event<> Updated;
};
} // namespace Core::ResultChecker
