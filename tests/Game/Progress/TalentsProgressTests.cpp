/*
 * Tests TalentsProgress, which joins saved talent levels with the talents table. Construction adds
 * a level 0 record to the store for a table talent that has none; lookups then pair the record
 * with its table row, and the gameplay value comes from the row of the saved level. The tests
 * cover that value for both kinds of talent, upgrades that raise the level, and records whose
 * talent is no longer in the table. They also set the throwing lookup against the helper that
 * returns false.
 */
#include "Progress/TalentsProgress.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Economy/TalentUpgrade.h"
#include "Meta/MetaJson.h"
#include "Progress/InvalidDataError.h"
#include "Progress/TalentsProgressExtensions.h"
#include "Support/Game/MemoryRepository.h"
#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/Log.h"

namespace
{
using Hollin::Economy::ResourceAddMode;
using Progress::SavedTalent;
using Store = Testing::MemoryRepository<SavedTalent>;

// "hp" is a Percent talent, "money" a Value talent; both have rows for levels 1 and 3 only.
std::shared_ptr<Meta::TalentsMeta> Table(float hpLevel1, float hpLevel3)
{
    // Level 2 has no row although max_level is 3, which gives the tests a reachable level without
    // a value.
    auto talent = [](const char* id, int valueType, float level1, float level3)
    {
        return nlohmann::ordered_json{
            {"id", id},
            {"name", id},
            {"rarity", 0},
            {"value_type", valueType},
            {"max_level", 3},
            {"stats_by_level",
             {{{"level", 1}, {"value", level1}, {"weight", 1}}, {{"level", 3}, {"value", level3}, {"weight", 1}}}}};
    };
    return Meta::MetaJson::ReadTalentsMeta(
        {{"talents", {talent("hp", 0, hpLevel1, hpLevel3), talent("money", 1, 10.0f, -4.0f)}}});
}

TEST(TalentsProgressTests, ANewPlayerHasEveryTalentAtLevelZeroAndNoValues)
{
    auto store = std::make_shared<Store>();
    Progress::TalentsProgress talents(store, Table(10.0f, 30.0f));

    auto all = talents.GetAll();
    ASSERT_EQ(all.size(), 2u);
    for (const auto& talent : all)
    {
        // Starts at -1 so the check for 0 proves that the call wrote to it even while returning
        // false.
        float value = -1.0f;
        EXPECT_FALSE(talent.IsUnlocked());
        EXPECT_FALSE(talent.GetGameplayValue(value));
        EXPECT_EQ(value, 0.0f);
    }
    talents.Save();
    // The records made by the constructor follow the table order and are written by this explicit
    // Save.
    EXPECT_EQ(store->Saves.at(0), "{\n  \"Data\": [\n    {\n      \"id\": \"hp\",\n      \"level\": 0\n    },\n    {\n"
                                  "      \"id\": \"money\",\n      \"level\": 0\n    }\n  ]\n}");
}

struct ValueCase
{
    // Becomes part of the test name, so it must be unique within the suite and made of letters,
    // digits or underscores.
    const char* Name;
    const char* Id;
    int Level;
    // Feeds only the hp talent; the money rows are fixed at 10 and -4, so money cases can leave it
    // at 0.
    float HpLevel1;
    bool HasValue;
    float Value;
};

class GameplayValueTests : public ::testing::TestWithParam<ValueCase>
{
};

TEST_P(GameplayValueTests, TheSavedLevelGivesItsRowValue)
{
    const auto& param = GetParam();
    auto store = std::make_shared<Store>(
        std::vector<std::shared_ptr<SavedTalent>>{std::make_shared<SavedTalent>(param.Id, param.Level)});
    Progress::TalentsProgress talents(store, Table(param.HpLevel1, 30.0f));

    float value = -1.0f;
    EXPECT_EQ(talents.GetTalent(param.Id).GetGameplayValue(value), param.HasValue);
    // Compared with a tolerance because 1.1 has no exact float form.
    EXPECT_FLOAT_EQ(value, param.Value);
}

// A percent p becomes 1 + p / 100: 10 gives 1.1 and -25 gives 0.75, while -150 would give -0.5 and
// is raised to 0. Value talents skip this step, so -4 stays negative. Level 2, which has no row,
// and level 0 both give false and 0.
INSTANTIATE_TEST_SUITE_P(TalentsProgress, GameplayValueTests,
                         ::testing::Values(ValueCase{"PercentBecomesAMultiplier", "hp", 1, 10.0f, true, 1.1f},
                                           ValueCase{"ZeroPercentIsNeutral", "hp", 1, 0.0f, true, 1.0f},
                                           ValueCase{"NegativePercentShrinks", "hp", 1, -25.0f, true, 0.75f},
                                           ValueCase{"MultiplierNeverBelowZero", "hp", 1, -150.0f, true, 0.0f},
                                           ValueCase{"ValueStaysAsItIs", "money", 1, 0.0f, true, 10.0f},
                                           ValueCase{"NegativeValueStays", "money", 3, 0.0f, true, -4.0f},
                                           ValueCase{"LevelWithoutARow", "hp", 2, 10.0f, false, 0.0f},
                                           ValueCase{"NotLearned", "money", 0, 0.0f, false, 0.0f}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TalentsProgressTests, UpgradesRaiseTheLevelOneByOne)
{
    auto store = std::make_shared<Store>();
    Progress::TalentsProgress talents(store, Table(10.0f, 30.0f));
    int updates = 0;
    // Works before any upgrade because the record already exists at level 0.
    talents.GetTalent("hp").Data->Updated().Add([&] { ++updates; });
    auto upgrade = std::make_shared<Hollin::Economy::TalentUpgrade>("hp");

    EXPECT_TRUE(talents.AddAsync(upgrade, ResourceAddMode::Default).Result()->Success());
    // Force and Default both add exactly one level, taking hp from 0 to 2.
    EXPECT_TRUE(talents.AddAsync(upgrade, ResourceAddMode::Force).Result()->Success());

    EXPECT_EQ(talents.GetTalent("hp").Data->Level(), 2);
    EXPECT_EQ(updates, 2);
    // An upgrade can be added but not spent.
    EXPECT_FALSE(talents.CanSpend(upgrade));
    EXPECT_TRUE(talents.AddAsync(std::make_shared<Hollin::Economy::TalentUpgrade>("speed"), ResourceAddMode::Default)
                    .IsFaulted());
}

TEST(TalentsProgressTests, RecordsOfTalentsTheTableDroppedStayButAreNotListed)
{
    auto store = Store::Read(R"({"Data": [{"id": "old", "level": 2}, {"id": "money"}]})");
    Progress::TalentsProgress talents(store, Table(10.0f, 30.0f));

    // Two records were saved and hp is appended for the table, giving old, money, hp. GetAll
    // follows this order and skips old, which is why money comes before hp.
    ASSERT_EQ(store->GetAll().size(), 3u);
    EXPECT_EQ(store->GetAll()[1]->Level(), 0);
    auto all = talents.GetAll();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].Meta->Id, "money");
    EXPECT_EQ(all[1].Meta->Id, "hp");
    // The two errors differ: old has a record but no table row, while nobody has no record at all.
    EXPECT_THROW((void)talents.GetTalent("old"), std::out_of_range);
    EXPECT_THROW((void)talents.GetTalent("nobody"), Progress::InvalidDataError);
}
TEST(TalentsProgressTests, AMissingTalentGivesNoValueWhereCallersMustGoOn)
{
    auto log = std::make_shared<Engine::CaptureLogSink>();
    Engine::Log::AddSink(log);
    auto store = Store::Read(R"({"Data": [{"id": "old", "level": 2}, {"id": "hp", "level": 1}]})");
    Progress::TalentsProgress talents(store, Table(10.0f, 30.0f));

    float value = -1.0f;
    EXPECT_TRUE(Progress::TalentsProgressExtensions::TryGetGameplayValue(talents, "hp", value));
    EXPECT_FLOAT_EQ(value, 1.1f);
    // The value still holds 1.1 from the call before, so reading 0 afterwards shows that a failed
    // call resets it.
    EXPECT_FALSE(Progress::TalentsProgressExtensions::TryGetGameplayValue(talents, "old", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(Progress::TalentsProgressExtensions::TryGetGameplayValue(talents, "nobody", value));
    EXPECT_TRUE(log->ContainsSubstring(Engine::LogLevel::Error, "Talent nobody has no value"));
    // Sinks are registered globally, so it must be taken out before later tests log. The checks
    // above use EXPECT, which does not return early, so a failed one still leads here.
    Engine::Log::RemoveSink(log);
}
} // namespace
