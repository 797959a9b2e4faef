/*
 * Tracks which levels are completed, how often each was started and which one is selected, reading
 * its stores on each call instead of caching them. Completing a level records it, selects the next
 * number and then announces it; the selected number becomes a config only when one is asked for.
 * Saves are started but not awaited, so callers and event handlers work from the data in memory.
 */
#include "Progress/LevelsProgress.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "Hollin/DataSaving/RepositoryExtensions.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelConfigExtensions.h"

namespace Progress
{
LevelsProgress::LevelsProgress(std::shared_ptr<const Meta::ILevelsMeta> levelsMeta,
                               std::shared_ptr<Hollin::DataSaving::IRepository<CompletedLevel>> completedLevelsRepo,
                               std::shared_ptr<Hollin::DataSaving::IRepository<LevelStats>> levelStatsRepo,
                               std::shared_ptr<Hollin::DataSaving::DataStorage<UserLevelSelection>> levelSelection)
    : _completedLevelsRepo(std::move(completedLevelsRepo)), _levelStatsRepo(std::move(levelStatsRepo)),
      _levelSelection(std::move(levelSelection)), _levelsMeta(std::move(levelsMeta))
{
}

bool LevelsProgress::IsCompletedNumber(int number) const
{
    return std::ranges::any_of(_completedLevelsRepo->GetAll(),
                               [number](const auto& c) { return c->Number() == number; });
}

namespace
{
int NextLevelNumber(int number)
{
    return static_cast<int>(std::min<int64_t>(int64_t{number} + 1, std::numeric_limits<int>::max()));
}
} // namespace

// Replaying a finished level adds no second record but still selects the number after it:
// replaying 3 with 1 to 10 completed selects 4.
void LevelsProgress::CompleteLevel(const Meta::ILevelConfig& config)
{
    const int number = config.Base().Number();
    if (!IsCompletedNumber(number))
    {
        _completedLevelsRepo->Add(std::make_shared<CompletedLevel>(number));
    }
    _isNewLevelOpened = true;
    // A saved number at the integer limit stays there rather than wrapping to the most negative level.
    MoveToLevelNumber(NextLevelNumber(number));
    _completedLevelsRepo->SaveAsync().Forget();
    // Raised last: the record is added and the next level selected by now, so handlers see both.
    _levelCompleted.Raise();
}

// The result refers to the record held by the repository, not to a copy, so increasing its
// attempts changes what the next save writes.
LevelStats& LevelsProgress::FindOrAddStats(const Meta::ILevelConfig& levelConfig)
{
    const std::string id = Meta::LevelConfigExtensions::GetId(levelConfig);
    for (const auto& stats : _levelStatsRepo->GetAll())
    {
        if (stats->Id() == id)
        {
            return *stats;
        }
    }
    auto stats = std::make_shared<LevelStats>(id);
    _levelStatsRepo->Add(stats);
    return *stats;
}

void LevelsProgress::RegisterLevelAttempt(const Meta::ILevelConfig& levelConfig)
{
    FindOrAddStats(levelConfig).IncreaseAttempts();
    _levelStatsRepo->SaveAsync().Forget();
}

const ILevelStats& LevelsProgress::GetLevelStats(const Meta::ILevelConfig& levelConfig)
{
    // A new record lives in memory until the store's next save.
    return FindOrAddStats(levelConfig);
}

bool LevelsProgress::IsCompleted(const Meta::ILevelConfig& levelConfig) const
{
    return IsCompletedNumber(levelConfig.Base().Number());
}

// One past the highest completed number, whatever gaps lie below it, held between 1 and the
// highest number in the table. With a table up to 20, completed 1, 2 and 5 give 6, while completed
// 20 gives 20.
int LevelsProgress::GetLastReachedLevelNumber() const
{
    const auto& completed = _completedLevelsRepo->GetAll();
    const auto& levels = _levelsMeta->Levels();
    if (completed.empty() || levels.empty())
    {
        return 1;
    }
    const int largestConfigured =
        std::ranges::max(levels, {}, [](const auto& level) { return level->Base().Number(); })->Base().Number();
    const int next = NextLevelNumber(std::ranges::max(completed, {}, &CompletedLevel::Number)->Number());
    return next < 1 ? 1 : std::min(largestConfigured, next);
}

void LevelsProgress::MoveToLevelNumber(int levelNumber)
{
    _levelSelection->Data()->SelectLevel(levelNumber);
    _levelSelection->SaveAsync().Forget();
    _updated.Raise();
}

std::shared_ptr<const Meta::ILevelConfig> LevelsProgress::GetSelectedLevelConfig() const
{
    return GetTargetLevelConfig(_levelSelection->Data()->SelectedLevelNumber());
}

std::shared_ptr<const Meta::ILevelConfig> LevelsProgress::GetTargetLevelConfig(int levelNumber) const
{
    const auto& levels = _levelsMeta->Levels();
    if (levels.empty())
    {
        // The boot's data check guarantees levels; an empty table is a broken build, not a playable state.
        throw std::logic_error("The levels table is empty");
    }
    for (const auto& level : levels)
    {
        if (level->Base().Number() == levelNumber)
        {
            return level;
        }
    }
    // With 20 levels, number 21 gives 0 + 20 - 5 = index 15, 25 gives index 19 and 26 is back at
    // 15. With 3 levels, number 4 gives -2, which the lower bound turns into index 0.
    const int count = static_cast<int>(levels.size());
    // The remainder takes the dividend's sign (-1 rem 5 = -1), as C++'s % does.
    const int index = std::max(((levelNumber - count - 1) % LoopLevelsCount) + count - LoopLevelsCount, 0);
    auto copy = std::make_shared<Meta::LevelConfig>(*levels[static_cast<size_t>(index)]);
    // The config carries the requested number, so completing a replayed level as 21 records 21 and
    // selects 22.
    copy->BaseExact().SetNumber(levelNumber);
    return copy;
}

void LevelsProgress::Reset()
{
    Hollin::DataSaving::RepositoryExtensions::ResetAndSave(*_completedLevelsRepo);
    _levelSelection->Update(std::make_shared<UserLevelSelection>());
    // Both stores are reset before either event, so handlers read the cleared state.
    _updated.Raise();
    _reloaded.Raise();
}
} // namespace Progress
