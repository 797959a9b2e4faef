#pragma once

#include <memory>

#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Progress/ILevelsProgress.h"
#include "engine/DI/Ctor.h"

namespace Core::ResultChecker
{
// Completes a won level in the saved progress. The loop has completed it just before publishing the win, so this
// second completion only saves again and raises LevelCompleted once more, as the game has always done.
class GameplayResultWriter : public GameLoop::ILevelStartListener, public GameLoop::ILevelEndListener
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::ILevelsProgress>>;
    using Interfaces = Engine::DI::Interfaces<GameLoop::ILevelStartListener, GameLoop::ILevelEndListener>;

    explicit GameplayResultWriter(std::shared_ptr<Progress::ILevelsProgress> levelsProgress);

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    void OnGameOver(GameLoop::LevelEndResult result) override;

private:
    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
};
} // namespace Core::ResultChecker
