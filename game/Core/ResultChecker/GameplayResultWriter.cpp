/*
 * Remembers the level handed over at game start and, when the game ends in a win, completes that
 * level in the progress. The start must be heard before the end, since the result carries no level
 * of its own.
 */
#include "Core/ResultChecker/GameplayResultWriter.h"

#include "Progress/ILevelsProgress.h"
#include "engine/Log/Log.h"

namespace Core::ResultChecker
{
GameplayResultWriter::GameplayResultWriter(std::shared_ptr<Progress::ILevelsProgress> levelsProgress)
    : _levelsProgress(std::move(levelsProgress))
{
}

void GameplayResultWriter::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    _levelConfig = levelConfig;
}

void GameplayResultWriter::OnGameOver(GameLoop::LevelEndResult result)
{
    if (result != GameLoop::LevelEndResult::Win)
    {
        return;
    }
    if (!_levelConfig)
    {
        Engine::Log::Error("A level was won before it started; nothing to complete");
        return;
    }
    _levelsProgress->CompleteLevel(*_levelConfig);
}
} // namespace Core::ResultChecker
