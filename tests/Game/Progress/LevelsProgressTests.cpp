/*
 * Tests how LevelsProgress derives the current level from its stores and what it writes back. A
 * test calls Make, which builds a numbered level table and a LevelsProgress over in-memory stores,
 * then drives it through attempts, completions, moves and resets. Results are read in three ways:
 * through the getters, through the exact save text kept by each store, and through a string that
 * gathers one letter per raised event. The closing tests leave the fixture aside and check the
 * JSON forms of the records and the save file names tied to them.
 */
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/TypeExtensions.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelsMeta.h"
#include "Progress/LevelProgress.h"
#include "Progress/LevelsProgress.h"
#include "Progress/SaveFileLayout.h"
#include "Support/Game/MemoryRepository.h"
#include "Support/Game/MemoryStorage.h"

using namespace Progress;

namespace
{
// Numbers run from 1 to count and start money is 100 plus the number, so the level at index i has
// 101 + i. Tests use that sum to tell which table entry a returned configuration was made from.
std::shared_ptr<Meta::LevelsMeta> Table(int count)
{
    Meta::LevelList levels;
    for (int n = 1; n <= count; ++n)
    {
        Meta::LevelBaseSettings base;
        base.SetNumber(n);
        base.SetStartMoney(100 + n); // tells the configurations apart
        levels.push_back(std::make_shared<Meta::LevelConfig>("grass", base, Meta::LevelGridSettings(),
                                                             Meta::LevelGearSettings(), Meta::WaveList(),
                                                             Meta::WinLoseRewards()));
    }
    auto table = std::make_shared<Meta::LevelsMeta>();
    table->SetLevels(std::move(levels));
    return table;
}

// There is no SetUp: a test must call Make before it touches _progress or Level, because the table
// size differs from test to test.
class LevelsProgressTests : public ::testing::Test
{
protected:
    // Calling it again replaces the table and the LevelsProgress but keeps the three stores and
    // _events, so anything saved earlier in the same test is still there for the new instance.
    void Make(int levelCount)
    {
        _table = Table(levelCount);
        _progress = std::make_unique<LevelsProgress>(_table, _completed, _stats, _selection);
        // Each handler appends its own letter, so comparing one string checks which events came,
        // how often and in what order.
        _progress->Updated().Add([this] { _events += "U"; });
        _progress->LevelCompleted().Add([this] { _events += "C"; });
        _progress->Reloaded().Add([this] { _events += "R"; });
    }
    // Takes the one-based level number and must stay within 1 to the table size. The reference
    // points into _table and ends its life when Make builds another table.
    [[nodiscard]] const Meta::ILevelConfig& Level(int number) const
    {
        return *_table->Levels()[static_cast<size_t>(number - 1)];
    }

    std::shared_ptr<Meta::LevelsMeta> _table;
    std::shared_ptr<Testing::MemoryRepository<CompletedLevel>> _completed =
        std::make_shared<Testing::MemoryRepository<CompletedLevel>>();
    std::shared_ptr<Testing::MemoryRepository<LevelStats>> _stats =
        std::make_shared<Testing::MemoryRepository<LevelStats>>();
    std::shared_ptr<Testing::MemoryStorage<UserLevelSelection>> _selection =
        std::make_shared<Testing::MemoryStorage<UserLevelSelection>>();
    std::unique_ptr<LevelsProgress> _progress;
    std::string _events;
};
} // namespace

TEST_F(LevelsProgressTests, FreshPlayer)
{
    Make(10);
    EXPECT_EQ(_progress->GetLastReachedLevelNumber(), 1);
    // Compares addresses: for a number inside the table the selected configuration is the table's
    // own object, not a copy.
    EXPECT_EQ(_progress->GetSelectedLevelConfig().get(), &Level(1));
    EXPECT_FALSE(_progress->IsCompleted(Level(1)));
    EXPECT_FALSE(_progress->IsNewLevelOpened());
    // Stats of a level never started are made in memory only.
    EXPECT_EQ(_progress->GetLevelStats(Level(4)).Attempts(), 0);
    EXPECT_EQ(_progress->GetLevelStats(Level(4)).Id(), "level_4");
    EXPECT_TRUE(_stats->Saves.empty());
}

TEST_F(LevelsProgressTests, AttemptsAreSavedAtOnceInTheFileLayout)
{
    Make(3);
    _progress->RegisterLevelAttempt(Level(2));
    _progress->RegisterLevelAttempt(Level(2));
    _progress->RegisterLevelAttempt(Level(1));
    ASSERT_EQ(_stats->Saves.size(), 3u);
    // Records stand in the order of their first attempt, so level_2 comes before level_1. The
    // second attempt on level 2 raised its count instead of adding a record.
    EXPECT_EQ(_stats->Saves.back(),
              "{\n  \"Data\": [\n    {\n      \"id\": \"level_2\",\n      \"attempts\": 2\n    },\n"
              "    {\n      \"id\": \"level_1\",\n      \"attempts\": 1\n    }\n  ]\n}");
    EXPECT_EQ(_progress->GetLevelStats(Level(2)).Attempts(), 2);
}

TEST_F(LevelsProgressTests, CompletingMovesTheSelectionAndSavesBoth)
{
    Make(20);
    _progress->CompleteLevel(Level(3));
    // Updated comes before LevelCompleted.
    EXPECT_EQ(_events, "UC");
    EXPECT_TRUE(_progress->IsNewLevelOpened());
    EXPECT_TRUE(_progress->IsCompleted(Level(3)));
    EXPECT_EQ(_selection->Saves.back(), "{\n  \"Data\": {\n    \"selected_level\": 4\n  }\n}");
    EXPECT_EQ(_completed->Saves.back(), "{\n  \"Data\": [\n    {\n      \"number\": 3\n    }\n  ]\n}");
    // Only level 3 is completed, yet level 4 counts as reached: levels 1 and 2 need no records of
    // their own.
    EXPECT_EQ(_progress->GetLastReachedLevelNumber(), 4);

    // Completing it again keeps one record but still moves on and saves.
    _progress->MoveToLevelNumber(3);
    // The selection was moved back to 3, so ending on 4 shows that the repeat moves it forward
    // again. The completed list is written a second time although its content is the same.
    _progress->CompleteLevel(Level(3));
    EXPECT_EQ(_completed->GetAll().size(), 1u);
    EXPECT_EQ(_completed->Saves.size(), 2u);
    EXPECT_EQ(_progress->GetSelectedLevelConfig()->Base().Number(), 4);
    _progress->ResetNewLevelOpened();
    EXPECT_FALSE(_progress->IsNewLevelOpened());
}

TEST_F(LevelsProgressTests, LastReachedStopsAtTheTable)
{
    Make(20);
    _progress->CompleteLevel(Level(20));
    // The selection may run past the table, to 21 of 20, while the last reached number is held at
    // the table size.
    EXPECT_EQ(_progress->GetSelectedLevelConfig()->Base().Number(), 21);
    EXPECT_EQ(_progress->GetLastReachedLevelNumber(), 20);
    _progress->CompleteLevel(*_progress->GetTargetLevelConfig(21));
    _progress->CompleteLevel(*_progress->GetTargetLevelConfig(22));
    EXPECT_EQ(_progress->GetLastReachedLevelNumber(), 20);
}

TEST_F(LevelsProgressTests, TheLastLevelNumberStaysAtTheIntegerLimit)
{
    Make(20);
    constexpr int kLast = std::numeric_limits<int>::max();
    // The next number would be one above the largest int, and signed overflow is undefined, so the
    // selection has to stay where it is.
    _progress->CompleteLevel(*_progress->GetTargetLevelConfig(kLast));
    EXPECT_EQ(_progress->GetSelectedLevelConfig()->Base().Number(), kLast);
    EXPECT_EQ(_progress->GetLastReachedLevelNumber(), 20);
}

TEST_F(LevelsProgressTests, LevelsPastTheEndReplayTheLastFive)
{
    struct Case
    {
        int Count;
        int Number;
        int SourceIndex;
    };
    // The expected indexes follow (number - count - 1) % 5 + count - 5, raised to 0 when negative.
    // With 20 levels, 21 gives 0 + 15 = 15 and 26 wraps round to 15 again. With 3 levels, 4 gives
    // 0 - 2, so 0, while 7 gives 3 - 2 = 1. The remainder keeps the sign of the dividend: with 10
    // levels, number 0 gives -11 % 5 = -1, and -1 + 5 = 4.
    for (Case c : {Case{20, 21, 15}, Case{20, 25, 19}, Case{20, 26, 15}, Case{3, 4, 0}, Case{3, 5, 0}, Case{3, 6, 0},
                   Case{3, 7, 1}, Case{3, 8, 2}, Case{3, 9, 0}, Case{10, 0, 4}, Case{10, -3, 1}})
    {
        Make(c.Count);
        auto config = _progress->GetTargetLevelConfig(c.Number);
        // The result carries the requested number but the settings of its source level, which the
        // start money identifies.
        EXPECT_EQ(config->Base().Number(), c.Number) << c.Count << "/" << c.Number;
        EXPECT_EQ(config->Base().StartMoney(), 101 + c.SourceIndex) << c.Count << "/" << c.Number;
        // The table entry keeps its own number, so the renumbering was done on a copy.
        EXPECT_EQ(Level(c.SourceIndex + 1).Base().Number(), c.SourceIndex + 1);
        // Another call makes another object. Holding config keeps its address in use, so the two
        // pointers cannot match by chance.
        EXPECT_NE(_progress->GetTargetLevelConfig(c.Number).get(), config.get());
    }
}

TEST_F(LevelsProgressTests, StoredSelectionBelowTwoReadsAsOne)
{
    Make(5);
    for (int stored : {0, -4, 1})
    {
        _progress->MoveToLevelNumber(stored);
        EXPECT_EQ(_progress->GetSelectedLevelConfig().get(), &Level(1)) << stored;
    }
    EXPECT_EQ(_selection->Saves.back(), "{\n  \"Data\": {\n    \"selected_level\": 1\n  }\n}");
    _progress->MoveToLevelNumber(-4);
    // The raw number is what gets stored; it is raised to 1 when read, not when written.
    EXPECT_EQ(_selection->Saves.back(), "{\n  \"Data\": {\n    \"selected_level\": -4\n  }\n}");
}

TEST_F(LevelsProgressTests, ResetKeepsAttempts)
{
    Make(5);
    _progress->RegisterLevelAttempt(Level(1));
    _progress->CompleteLevel(Level(1));
    _progress->CompleteLevel(Level(2));
    _events.clear();
    _progress->Reset();
    // Clearing the string first leaves just the events of Reset, with Updated ahead of Reloaded.
    EXPECT_EQ(_events, "UR");
    EXPECT_EQ(_completed->Saves.back(), "{\n  \"Data\": []\n}");
    EXPECT_EQ(_selection->Saves.back(), "{\n  \"Data\": {\n    \"selected_level\": 1\n  }\n}");
    EXPECT_EQ(_progress->GetSelectedLevelConfig().get(), &Level(1));
    EXPECT_EQ(_progress->GetLevelStats(Level(1)).Attempts(), 1);
    // The flag set by completing a level outlives Reset; ResetNewLevelOpened is the call that
    // clears it.
    EXPECT_TRUE(_progress->IsNewLevelOpened());
}

TEST(LevelRecordsTests, ReadWithDefaultsAndIgnoreUnknownMembers)
{
    auto data = SaveFileLayout::Read("{\n  \"Data\": {\"selected_level\": 7, \"x\": 1}\n}");
    EXPECT_EQ(UserLevelSelection::FromJson(data).SelectedLevelNumber(), 7);
    EXPECT_EQ(UserLevelSelection::FromJson(nlohmann::ordered_json::object()).SelectedLevelNumber(), 1);
    EXPECT_EQ(LevelStats::FromJson({{"id", "level_3"}}).Attempts(), 0);
    EXPECT_EQ(CompletedLevel::FromJson({{"number", 9}, {"extra", true}}).Number(), 9);
    using Json = nlohmann::ordered_json;
    auto stats = Json::parse(R"([{"attempts": 2, "id": "level_1"}, {"id": "level_2"}])").get<std::vector<LevelStats>>();
    ASSERT_EQ(stats.size(), 2u);
    // The input had attempts first. The output order comes from the record's own conversion, which
    // keeps the save text stable whatever order was read.
    EXPECT_EQ(Json(stats[0]).dump(), R"({"id":"level_1","attempts":2})");
    EXPECT_EQ(Json(stats[1]).dump(), R"({"id":"level_2","attempts":0})");
    EXPECT_EQ(Json(Json::parse(R"({"number": 4})").get<CompletedLevel>()).dump(), R"({"number":4})");
    EXPECT_EQ(Json(Json::parse("{}").get<UserLevelSelection>()).dump(), R"({"selected_level":1})");
    EXPECT_TRUE(LevelProgress(CompletedLevel(2)).IsCompleted());
    EXPECT_FALSE(LevelProgress(2).IsCompleted());
}

TEST(DataConstantsTests, LevelRecordsNameTheirSaveFiles)
{
    // Checked while compiling, so changing a collection or key stops the build before a renamed
    // save file can lose touch with existing saves.
    static_assert(DataInfoOf<CompletedLevel>::Value == DataInfo{"progress", "CompletedLevels"});
    static_assert(DataInfoOf<LevelStats>::Value == DataInfo{"status", "LevelStats"});
    static_assert(DataInfoOf<UserLevelSelection>::Value == DataInfo{"status", "LevelSelection"});
    EXPECT_EQ(DataConstants::UserSettings.Key, "User Settings");
    EXPECT_EQ(Hollin::Utils::TypeExtensions::GetConstValues<DataConstants::Collections>(),
              (std::vector<std::string>{"progress", "status"}));
}
