/*
 * Answers which levels are completed, reached and selected, and takes part in the developers'
 * reset through a second interface. Completion and selection are kept as level numbers, and
 * configs are looked up in the levels table by number, so a number past its end still yields a
 * config. The stores must be loaded before they are handed in, since the class reads them but does
 * not load them.
 */
#pragma once

#include <memory>

#include "Hollin/DataSaving/DataStorage.h"
#include "Hollin/DataSaving/IRepository.h"
#include "Meta/ILevelsMeta.h"
#include "Progress/CompletedLevel.h"
#include "Progress/ILevelsProgress.h"
#include "Progress/IResetable.h"
#include "Progress/LevelStats.h"
#include "Progress/UserLevelSelection.h"

namespace Progress
{
class LevelsProgress final : public ILevelsProgress, public IResetable
{
public:
    // Levels past the end of the table replay its last five.
    static constexpr int LoopLevelsCount = 5;

    LevelsProgress(std::shared_ptr<const Meta::ILevelsMeta> levelsMeta,
                   std::shared_ptr<Hollin::DataSaving::IRepository<CompletedLevel>> completedLevelsRepo,
                   std::shared_ptr<Hollin::DataSaving::IRepository<LevelStats>> levelStatsRepo,
                   std::shared_ptr<Hollin::DataSaving::DataStorage<UserLevelSelection>> levelSelection);

    void CompleteLevel(const Meta::ILevelConfig& config) override;
    void RegisterLevelAttempt(const Meta::ILevelConfig& levelConfig) override;
    // Not const: a level without a record gets one here, with zero attempts.
    [[nodiscard]] const ILevelStats& GetLevelStats(const Meta::ILevelConfig& levelConfig) override;
    [[nodiscard]] bool IsNewLevelOpened() const override { return _isNewLevelOpened; }
    [[nodiscard]] bool IsCompleted(const Meta::ILevelConfig& levelConfig) const override;
    [[nodiscard]] int GetLastReachedLevelNumber() const override;
    void ResetNewLevelOpened() override { _isNewLevelOpened = false; }
    // Takes the number as it is, without checking it against the table or the last reached level.
    void MoveToLevelNumber(int levelNumber) override;
    [[nodiscard]] std::shared_ptr<const Meta::ILevelConfig> GetSelectedLevelConfig() const override;
    [[nodiscard]] std::shared_ptr<const Meta::ILevelConfig> GetTargetLevelConfig(int levelNumber) const override;

    // Clears the completed levels and the selection; attempt counts stay.
    void Reset() override;

private:
    [[nodiscard]] bool IsCompletedNumber(int number) const;
    [[nodiscard]] LevelStats& FindOrAddStats(const Meta::ILevelConfig& levelConfig);

    std::shared_ptr<Hollin::DataSaving::IRepository<CompletedLevel>> _completedLevelsRepo;
    std::shared_ptr<Hollin::DataSaving::IRepository<LevelStats>> _levelStatsRepo;
    std::shared_ptr<Hollin::DataSaving::DataStorage<UserLevelSelection>> _levelSelection;
    std::shared_ptr<const Meta::ILevelsMeta> _levelsMeta;
    // Kept in memory only: false on construction, true from a completion, replays included, until
    // ResetNewLevelOpened.
    bool _isNewLevelOpened = false;
};
} // namespace Progress
