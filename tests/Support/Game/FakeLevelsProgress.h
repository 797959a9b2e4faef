/*
 * Stands in for saved level progress with plain public containers that a test can fill beforehand
 * and inspect afterwards. Completing a level records it, selects the next number and raises the
 * events, while the queries are answered from the completed set and the level list.
 */
#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Meta/ILevelConfig.h"
#include "Progress/ILevelsProgress.h"

namespace Testing
{
// Level progress in memory that counts what the level flow asks of it.
class FakeLevelsProgress : public Progress::ILevelsProgress
{
public:
    // CompletedCalls keeps repeats and their order, while Completed holds a number once.
    // Completing level 2 selects 3 and raises the update first, so a listener to the completion
    // event already sees the new selection.
    void CompleteLevel(const Meta::ILevelConfig& config) override
    {
        CompletedCalls.push_back(config.Base().Number());
        Completed.insert(config.Base().Number());
        MoveToLevelNumber(config.Base().Number() + 1);
        _levelCompleted.Raise();
    }
    void RegisterLevelAttempt(const Meta::ILevelConfig& levelConfig) override
    {
        ++Attempts[levelConfig.Base().Number()];
    }
    [[nodiscard]] const Progress::ILevelStats& GetLevelStats(const Meta::ILevelConfig&) override
    {
        throw std::logic_error("not used by the level flow");
    }
    // Stays true after the first completion, because ResetNewLevelOpened does nothing here.
    [[nodiscard]] bool IsNewLevelOpened() const override { return !Completed.empty(); }
    [[nodiscard]] bool IsCompleted(const Meta::ILevelConfig& levelConfig) const override
    {
        return Completed.count(levelConfig.Base().Number()) > 0;
    }
    [[nodiscard]] int GetLastReachedLevelNumber() const override
    {
        // The set is sorted, so its last element is the highest number: {1, 3} gives 4, even
        // though 2 is missing.
        return Completed.empty() ? 1 : *Completed.rbegin() + 1;
    }
    void ResetNewLevelOpened() override {}
    void MoveToLevelNumber(int levelNumber) override
    {
        Selected = levelNumber;
        _updated.Raise();
    }
    [[nodiscard]] std::shared_ptr<const Meta::ILevelConfig> GetSelectedLevelConfig() const override
    {
        return GetTargetLevelConfig(Selected);
    }
    [[nodiscard]] std::shared_ptr<const Meta::ILevelConfig> GetTargetLevelConfig(int levelNumber) const override
    {
        for (const auto& level : Levels)
        {
            if (level->Base().Number() == levelNumber)
            {
                return level;
            }
        }
        // A number with no level falls back to the last one in the list: with levels 1 and 2,
        // asking for 3 returns level 2. Null comes back only for an empty list.
        return Levels.empty() ? nullptr : Levels.back();
    }

    std::vector<std::shared_ptr<const Meta::ILevelConfig>> Levels;
    std::vector<int> CompletedCalls;
    std::set<int> Completed;
    std::map<int, int> Attempts;
    int Selected = 1;
};
} // namespace Testing
