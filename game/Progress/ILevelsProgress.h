#pragma once

#include <memory>

#include "Meta/ILevelConfig.h"
#include "Progress/ILevelStats.h"
#include "engine/Events/EventView.h"

namespace Progress
{
// Which levels were completed, how often each was started, and which one the play button starts next.
class ILevelsProgress
{
public:
    virtual ~ILevelsProgress() = default;

    [[nodiscard]] Engine::EventView<> LevelCompleted() { return _levelCompleted; }
    [[nodiscard]] Engine::EventView<> Reloaded() { return _reloaded; }
    [[nodiscard]] Engine::EventView<> Updated() { return _updated; }

    virtual void CompleteLevel(const Meta::ILevelConfig& config) = 0;
    virtual void RegisterLevelAttempt(const Meta::ILevelConfig& levelConfig) = 0;
    [[nodiscard]] virtual const ILevelStats& GetLevelStats(const Meta::ILevelConfig& levelConfig) = 0;
    [[nodiscard]] virtual bool IsNewLevelOpened() const = 0;
    [[nodiscard]] virtual bool IsCompleted(const Meta::ILevelConfig& levelConfig) const = 0;
    [[nodiscard]] virtual int GetLastReachedLevelNumber() const = 0;
    virtual void ResetNewLevelOpened() = 0;
    virtual void MoveToLevelNumber(int levelNumber) = 0;
    [[nodiscard]] virtual std::shared_ptr<const Meta::ILevelConfig> GetSelectedLevelConfig() const = 0;
    // The table's own level, or for a number it lacks a fresh copy of one of its last five levels, renumbered.
    [[nodiscard]] virtual std::shared_ptr<const Meta::ILevelConfig> GetTargetLevelConfig(int levelNumber) const = 0;

protected:
    // Raised by the implementation only.
    Engine::Event<> _levelCompleted;
    Engine::Event<> _reloaded;
    Engine::Event<> _updated;
};
} // namespace Progress
