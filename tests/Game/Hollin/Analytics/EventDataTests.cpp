/*
 * Pins down the name and the parameters that event types send, and how events treat the dictionary
 * of additional data they are given. The table at the centre builds an event per row and compares
 * its parameters as JSON text, so a renamed key, a changed order or a number in place of a string
 * fails the row. The two tests after it cover ownership: an event works on the caller's dictionary
 * itself and not on a copy.
 */
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/EventData/InterstitialLoadFailEventData.h"
#include "Hollin/Analytics/Base/EventData/InterstitialShowEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionFailedEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionStartedEventData.h"
#include "Hollin/Analytics/Base/EventData/ProductViewedEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoClickEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoCollectEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoEndEventData.h"
#include "Hollin/Analytics/Base/EventData/RewardVideoShowFailEventData.h"
#include "Hollin/Analytics/Base/EventData/SkillUpgradedEventData.h"
#include "Hollin/Analytics/Base/EventData/UiInteractionEventData.h"

namespace
{
using namespace Hollin::Analytics;

// One row of the table: how to build the event and what it must look like when sent.
struct WireCase
{
    // Also the name of the generated test, so it must be unique and may hold only letters, digits
    // and underscores.
    std::string Label;
    // A function and not a finished event, so the event is built inside the running test and not
    // when the tests are registered.
    std::function<EventDataPtr()> Make;
    std::string Name;
    // The parameters as compact JSON, in their order.
    std::string Parameters;
};

class EventWireFormTests : public ::testing::TestWithParam<WireCase>
{
};

TEST_P(EventWireFormTests, NameAndParameters)
{
    const auto event = GetParam().Make();
    EXPECT_EQ(event->EventName(), GetParam().Name);
    // Compares the text and not the JSON values, which makes the order of the keys part of the
    // check.
    EXPECT_EQ(event->ToDictionary()->dump(), GetParam().Parameters);
    // No row passes a dictionary, so this shows that an event makes an empty object of its own and
    // doesn't return null.
    EXPECT_TRUE(event->AdditionalData()->is_object());
}

// Arguments and keys come in different orders. The ad events take an optional reason, then
// network, placement and level, but write the placement first and the reason last. The UI event
// takes name, action, type and location, and writes action, name, location and type. Numbers and
// booleans become strings: level 3 is "3", true is "True". A reason appears only where the type
// has one to send: "Lose" of the failed mission is left out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EventWireFormTests,
    ::testing::Values(
        WireCase{
            "MissionStarted", [] { return std::make_shared<MissionStartedEventData>(true, "3", "main_3", "main", 2); },
            "mission_started",
            R"({"is_tutorial":"True","mission_id":"3","mission_name":"main_3","mission_type":"main","mission_attempt":"2"})"},
        WireCase{
            "MissionFailedKeepsItsReasonOutOfTheParameters",
            [] { return std::make_shared<MissionFailedEventData>(false, "1", "main_1", "main", 1, "Lose"); },
            "mission_failed",
            R"({"is_tutorial":"False","mission_id":"1","mission_name":"main_1","mission_type":"main","mission_attempt":"1"})"},
        WireCase{"RewardedShowFail",
                 [] { return std::make_shared<RewardVideoShowFailEventData>("timeout", "net", "gear", 3); },
                 "reward_video_ShowFail", R"({"placement":"gear","network":"net","level":"3","reason":"timeout"})"},
        WireCase{"RewardedClickHasNoReason",
                 [] { return std::make_shared<RewardVideoClickEventData>("net", "gear", 3); }, "reward_video_Click",
                 R"({"placement":"gear","network":"net","level":"3"})"},
        WireCase{"RewardedCollect", [] { return std::make_shared<RewardVideoCollectEventData>("n", "p", 1); },
                 "reward_video_Collect", R"({"placement":"p","network":"n","level":"1"})"},
        WireCase{"RewardedEnd", [] { return std::make_shared<RewardVideoEndEventData>("n", "p", 1); },
                 "reward_video_End", R"({"placement":"p","network":"n","level":"1"})"},
        WireCase{"InterstitialShow", [] { return std::make_shared<InterstitialShowEventData>("n", "p", 7); },
                 "interstitial_video_Show", R"({"placement":"p","network":"n","level":"7"})"},
        WireCase{"InterstitialLoadFail",
                 []
                 { return std::make_shared<InterstitialLoadFailEventData>("no fill", "unknown", "no_placement", 2); },
                 "interstitial_video_LoadFail",
                 R"({"placement":"no_placement","network":"unknown","level":"2","reason":"no fill"})"},
        WireCase{"ProductViewed", [] { return std::make_shared<ProductViewedEventData>("Coins", "c1"); },
                 "product_viewed", R"({"viewedProductId":"c1","viewedProductName":"Coins"})"},
        WireCase{"UiInteraction",
                 [] { return std::make_shared<UiInteractionEventData>("SettingsPopup", "open", "popup", "menu"); },
                 "ui_interaction",
                 R"({"uiAction":"open","uiName":"SettingsPopup","uiLocation":"menu","uiType":"popup"})"},
        WireCase{"SkillUpgraded", [] { return std::make_shared<SkillUpgradedEventData>(1, 2, "s", "Skill"); },
                 "skill_upgraded",
                 R"({"currentSkillLevel":"1","newSkillLevel":"2","skillId":"s","skillName":"Skill"})"}),
    [](const auto& info) { return info.param.Label; });

TEST(EventDataTests, EventsOverOneDictionaryShareIt)
{
    // Handed to two events of different types below, so three owners hold the same object.
    auto data = std::make_shared<AnalyticsData>(AnalyticsData::object());
    auto first = std::make_shared<CustomEventData>("a", data);
    auto second = std::make_shared<MissionStartedEventData>(false, "1", "main_1", "main", 1, data);
    (*first->AdditionalData())["added"] = 1;
    // The key was added through the first event and is read through the second. Whoever shares a
    // dictionary between events changes them all with one write.
    EXPECT_EQ(second->AdditionalData()->at("added"), 1);
    EXPECT_EQ(data->at("added"), 1);
    // Compares the two pointers, not their contents. Code that adds a parameter to a custom event
    // therefore also changes its additional data.
    EXPECT_EQ(first->ToDictionary(), data) << "a custom event's parameters are its data itself";
}

TEST(EventDataTests, NoDictionaryOrAnEmptyOneGivesAnObjectThatTheOwnerSees)
{
    EXPECT_TRUE(CustomEventData("a").AdditionalData()->is_object());
    // A default-made JSON value is null, not an object. The event turns it into an object in
    // place, so the key written next is also visible through the owner's pointer.
    auto blank = std::make_shared<AnalyticsData>();
    CustomEventData event("a", blank);
    (*event.AdditionalData())["k"] = "v";
    EXPECT_EQ(blank->at("k"), "v");
    // Only null or an object will do: an array has no keys, so the constructor refuses it.
    EXPECT_THROW(CustomEventData("a", std::make_shared<AnalyticsData>(AnalyticsData::array())), std::invalid_argument);
}
} // namespace
