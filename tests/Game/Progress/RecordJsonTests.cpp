/*
 * Tests that the saved record types go through the JSON library's own get and dump calls,
 * including as elements of a vector. Partial input is parsed, the defaults are checked, and the
 * record is dumped again to fix the member order of the save text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Progress/SavedCurrency.h"
#include "Progress/SavedTalent.h"
#include "Progress/SavedTutorial.h"
#include "Progress/SavedUnit.h"
#include "Progress/SavedUserSettings.h"

namespace
{
using Json = nlohmann::ordered_json;

// The save files' serializer reads and writes the records through the JSON conversions; missing members take
// their defaults and unknown ones are ignored.
TEST(RecordJsonTests, ListsReadThroughTheSerializerWithDefaults)
{
    auto units = Json::parse(R"([{"id": "archer", "extra": 1}, {"id": "knight", "level": 4, "cards": 2,
                                  "unlocked": true}])")
                     .get<std::vector<Progress::SavedUnit>>();
    ASSERT_EQ(units.size(), 2u);
    // Units start at level 1, unlike talents, which start at 0 below.
    EXPECT_EQ(units[0].Level(), 1);
    EXPECT_EQ(units[0].Cards(), 0);
    EXPECT_FALSE(units[0].IsUnlocked());
    EXPECT_EQ(Json(units[1]).dump(), R"({"id":"knight","level":4,"cards":2,"unlocked":true})");

    auto talents = Json::parse(R"([{"id": "base-hp"}])").get<std::vector<Progress::SavedTalent>>();
    EXPECT_EQ(talents.at(0).Level(), 0);
    EXPECT_EQ(Json(talents[0]).dump(), R"({"id":"base-hp","level":0})");

    auto wallet = Json::parse(R"([{"amount": 5, "id": "soft"}])").get<std::vector<Progress::SavedCurrency>>();
    // The input put amount first; writing puts id first, so the order belongs to the record and
    // not to what was read.
    EXPECT_EQ(Json(wallet.at(0)).dump(), R"({"id":"soft","amount":5})");

    auto tutorials = Json::parse(R"([{"id": "FirstEnter"}])").get<std::vector<Progress::SavedTutorial>>();
    EXPECT_EQ(Json(tutorials.at(0)).dump(), R"({"id":"FirstEnter"})");

    auto settings = Json::parse(R"({"music_muted": true})").get<Progress::SavedUserSettings>();
    // Vibrations default to on and muting to off, so a file with one member still gives a full
    // record.
    EXPECT_EQ(Json(settings).dump(), R"({"vibrations_enabled":true,"music_muted":true,"sound_muted":false})");
}
} // namespace
