/*
 * Drives the analytics providers against local SDK objects that write each call as a JSON line,
 * and compares those lines with the expected ones. The fixture shares one stats object and one set
 * of keys between providers, so a test sends an event through a provider or the composite channel
 * and reads from the SDK's sink what arrived. Start has to run before a test touches the providers
 * or the service, because those pointers are null until then. The last two suites write files into
 * the analytics data folder first and then check what the device id and key loaders make of them.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AnalyticsFakes.h"
#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"
#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionStartedEventData.h"
#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"
#include "Hollin/Analytics/Base/ProviderBase/CompositeAnalyticsProvider.h"
#include "Hollin/Analytics/EventSenders/EconomyEvents/AppmetricaUserProfileData.h"
#include "Hollin/Analytics/SdkProviders/AnalyticsFileSink.h"
#include "Hollin/Analytics/SdkProviders/AnalyticsSdkKeys.h"
#include "Hollin/Analytics/SdkProviders/AppmetricaProvider.h"
#include "Hollin/Analytics/SdkProviders/AppsflyerProvider.h"
#include "Hollin/Analytics/SdkProviders/ByteBrewObject.h"
#include "Hollin/Analytics/SdkProviders/ByteBrewProvider.h"
#include "Hollin/Analytics/SdkProviders/DeviceIdentifier.h"
#include "Hollin/Analytics/SdkProviders/FacebookProvider.h"
#include "Hollin/Analytics/SdkProviders/LocalAppmetricaSdk.h"
#include "Hollin/Analytics/SdkProviders/LocalAppsflyerSdk.h"
#include "Hollin/Analytics/SdkProviders/LocalByteBrewSdk.h"
#include "Hollin/Analytics/SdkProviders/LocalSocialSdk.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Storage/DataFolder.h"

namespace
{
using namespace Hollin::Analytics;
using Json = nlohmann::ordered_json;

// Opens the path with a stream of its own, so the result is what has reached the disk and not what
// a sink still holds in memory. A file that can't be opened gives an empty string instead of an
// exception.
std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SdkProvidersTests : public Testing::RuntimeFixture
{
protected:
    // A device installed today, in the given session.
    void Start(int session = 1)
    {
        // The stored count is one below the wanted session: Start(2) stores 1, and events then
        // carry session_number 2. It has to be written before the stats object is built on the
        // next line, so that the object can't start from an older count.
        Engine::PlayerPrefs::Shared().SetInt(AnalyticsStats::kSessionsCountKey, session - 1);
        stats = std::make_shared<AnalyticsStats>(events);
        // Both keys get recognisable text, which lets later tests search the written files and the
        // log for it. The providers share this object through the pointer.
        keys->AppmetricaApiKey = "11111111-2222-3333-4444-555555555555";
        keys->AppsflyerDevKey = "SecretDevKey0123456789";
        appmetrica = std::make_shared<AppmetricaProvider>(events, stats, appmetricaSdk, keys);
        byteBrew = std::make_shared<ByteBrewProvider>(stats, byteBrewSdk);
        // The scene object owns the component, so the fixture keeps a plain pointer and must not
        // delete it.
        auto& root = Engine::GameObject::Create("AnalyticsService", *Scene);
        service = &root.AddComponent<AnalyticsService>();
    }

    // The object goes under the service's transform because the ByteBrew provider looks for it
    // among the children of the service and faults when it isn't there. Start must have run, as
    // the service pointer is null before that.
    void AddByteBrewObject()
    {
        Engine::GameObject::Create("ByteBrew", service->GetGameObject().GetTransform()).AddComponent<ByteBrewObject>();
    }

    // The parameters of the last event the first SDK got.
    [[nodiscard]] Json LastAppmetrica() const { return appmetricaSdk->Sink().ReadLines().back().at("parameters"); }

    std::shared_ptr<AnalyticsTesting::FakeApplicationEvents> events =
        std::make_shared<AnalyticsTesting::FakeApplicationEvents>();
    std::shared_ptr<AnalyticsSdkKeys> keys = std::make_shared<AnalyticsSdkKeys>();
    std::shared_ptr<LocalAppmetricaSdk> appmetricaSdk = std::make_shared<LocalAppmetricaSdk>();
    std::shared_ptr<LocalByteBrewSdk> byteBrewSdk = std::make_shared<LocalByteBrewSdk>();
    // Null until Start fills them. Tests that need just an SDK or a sink, such as the user profile
    // one, work without calling Start.
    std::shared_ptr<AnalyticsStats> stats;
    std::shared_ptr<AppmetricaProvider> appmetrica;
    std::shared_ptr<ByteBrewProvider> byteBrew;
    AnalyticsService* service = nullptr;
};

// One event as the game sends it, next to the JSON the first SDK should receive. The ordered JSON
// type keeps keys in insertion order, so the order written in a case matters.
struct NestedCase
{
    std::string Label;
    std::string Event;
    Json Data;
    Json Expected;
};

class AppmetricaWireFormTests : public SdkProvidersTests, public ::testing::WithParamInterface<NestedCase>
{
};

TEST_P(AppmetricaWireFormTests, ReportsTheNestedOrFlatForm)
{
    Start();
    const auto& param = GetParam();
    // The data is copied into a new object because the provider adds its own keys to the event it
    // is given, and the test parameter has to stay as written.
    appmetrica->LogEvent(std::make_shared<CustomEventData>(param.Event, std::make_shared<AnalyticsData>(param.Data)));
    const auto line = appmetricaSdk->Sink().ReadLines().back();
    EXPECT_EQ(line.at("event"), param.Event);
    // Texts are compared instead of JSON values, which makes key order and number or string types
    // part of the check: "4" and 4 would differ.
    EXPECT_EQ(line.at("parameters").dump(), param.Expected.dump());
}

// For the listed names, each key but the last is joined with its value into the name of one
// nesting level. In level_fail, level 2, reason Lose and time_spent 7 become level_2, reason_Lose
// and time_spent_7, and days_since_reg stays innermost with the plain value 0. With no user_level,
// rv_finished just loses that level. As game_start has no data of its own, days_since_reg forms
// the level and session_number the value. An unlisted name stays flat and gets both added keys.
INSTANTIATE_TEST_SUITE_P(
    Events, AppmetricaWireFormTests,
    ::testing::Values(
        NestedCase{"LevelStart", "level_start", {{"level", "4"}}, Json::parse(R"({"level_4":{"days_since_reg":0}})")},
        NestedCase{"LevelStep", "level_step", {{"level", "5_3"}}, Json::parse(R"({"level_5_3":{"days_since_reg":0}})")},
        NestedCase{"LevelCompleted",
                   "level_completed",
                   {{"level", "2"}, {"time_spent", 31}},
                   Json::parse(R"({"level_2":{"time_spent_31":{"days_since_reg":0}}})")},
        NestedCase{"LevelFail",
                   "level_fail",
                   {{"level", "2"}, {"reason", "Lose"}, {"time_spent", 7}},
                   Json::parse(R"({"level_2":{"reason_Lose":{"time_spent_7":{"days_since_reg":0}}}})")},
        NestedCase{"RvFinished",
                   "rv_finished",
                   {{"rv_type", "gear"}, {"user_level", 3}},
                   Json::parse(R"({"rv_type_gear":{"user_level_3":{"days_since_reg":0}}})")},
        NestedCase{"RvFinishedWithoutUserLevel",
                   "rv_finished",
                   {{"rv_type", "gear"}},
                   Json::parse(R"({"rv_type_gear":{"days_since_reg":0}})")},
        NestedCase{"GameStart", "game_start", Json::object(),
                   Json::parse(R"({"days_since_reg_0":{"session_number":1}})")},
        NestedCase{"UnknownNameIsFlat",
                   "interstitial_show",
                   {{"placement", "x"}},
                   Json::parse(R"({"placement":"x","days_since_reg":0,"session_number":1})")}),
    [](const auto& info) { return info.param.Label; });

TEST_F(SdkProvidersTests, OneEventThroughTheChannelReachesBothSdksInTheirForms)
{
    Start(2);
    // The order of the list matters: the first provider adds days_since_reg and session_number to
    // the shared event, and the second one then sends what it finds there.
    CompositeAnalyticsProvider channel({appmetrica, byteBrew});
    (void)channel.Init(*service, false);
    auto data = std::make_shared<AnalyticsData>(AnalyticsData{{"level", "4"}});
    // No frame passes between Init and this call, so the first provider's own game_start, which
    // comes after a wait, isn't in the sink yet. No ByteBrew object exists here either, and the
    // event reaches that sink all the same.
    channel.LogEvent(std::make_shared<CustomEventData>("level_start", data));

    EXPECT_EQ(appmetricaSdk->Sink().ReadLines().size(), 2u) << "activation, then the event";
    EXPECT_EQ(LastAppmetrica().dump(), R"({"level_4":{"days_since_reg":0}})");
    const auto text = byteBrewSdk->Sink().ReadLines().back();
    EXPECT_EQ(text.at("event"), "level_start");
    // The second SDK takes a flat form in which values are text, so the number 2 in the event
    // arrives as "2".
    EXPECT_EQ(text.at("parameters").dump(), R"({"level":"4","days_since_reg":"0","session_number":"2"})");
    EXPECT_EQ(data->at("session_number"), 2) << "the first provider changes the event itself";
}

TEST_F(SdkProvidersTests, AnEventAlreadyCarryingTheInstallAgeSkipsTheFirstSdkOnly)
{
    Start();
    AddByteBrewObject();
    CompositeAnalyticsProvider channel({appmetrica, byteBrew});
    (void)channel.Init(*service, false);
    // Frames pass before the baseline is taken, so that lines from the start-up are already
    // counted and can't be mistaken for the event sent below.
    StepFrames(3);
    const size_t reported = appmetricaSdk->Sink().ReadLines().size();
    // The first provider adds days_since_reg without overwriting, so the key already present makes
    // it throw. The channel logs that error and still hands the event to the next provider.
    channel.LogEvent(std::make_shared<CustomEventData>(
        "level_start", std::make_shared<AnalyticsData>(AnalyticsData{{"level", "1"}, {"days_since_reg", 9}})));

    EXPECT_EQ(appmetricaSdk->Sink().ReadLines().size(), reported);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error,
                              "Failed To Send Event. Provider: AppmetricaProvider.\nException: An item with the same "
                              "key has already been added. Key: days_since_reg"));
    // The second provider replaces the 9 with the real install age of 0. There is no
    // session_number, because the first provider failed before adding it.
    EXPECT_EQ(byteBrewSdk->Sink().ReadLines().back().at("parameters").dump(), R"({"level":"1","days_since_reg":"0"})");
}

TEST_F(SdkProvidersTests, TheSecondSdkTakesOnlyCustomEvents)
{
    Start();
    CompositeAnalyticsProvider channel({appmetrica, byteBrew});
    (void)channel.Init(*service, false);
    // This event has a type of its own and isn't a CustomEventData, which is what the second
    // provider filters on. With no ByteBrew object there is no game_start line in that sink
    // either, so it stays empty.
    channel.LogEvent(std::make_shared<MissionStartedEventData>(false, "1", "main_1", "main", 1));
    EXPECT_EQ(appmetricaSdk->Sink().ReadLines().back().at("event"), "mission_started");
    EXPECT_TRUE(byteBrewSdk->Sink().ReadLines().empty());
}

TEST_F(SdkProvidersTests, AMissingLastKeyIsLoggedAndGivesNoNestedForm)
{
    Start();
    // Calling the conversion directly skips the step in LogEvent that adds days_since_reg. The
    // nested form of level_start ends in that key, so data holding just the level gives an empty
    // result and a logged error instead of an exception.
    EXPECT_FALSE(appmetrica->ToCascadedJson("level_start", AnalyticsData{{"level", "1"}}));
    EXPECT_TRUE(
        Log->ContainsSubstring(Engine::LogLevel::Error, "[Appmetrica] Json creation failed. Event: level_start. Ex: "));
}

TEST_F(SdkProvidersTests, FirstSdkStartActivatesWithoutLocationThenSendsGameStartAndFollowsTheBackground)
{
    Start();
    // Activation happens inside the call itself, while game_start follows after a wait. That is
    // why one line is present at once and the task is still running.
    auto start = appmetrica->Init(*service, false);
    auto lines = appmetricaSdk->Sink().ReadLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].at("call"), "activate");
    EXPECT_EQ(lines[0].at("location_tracking"), false);
    EXPECT_FALSE(lines[0].at("user_profile_id").get<std::string>().empty());
    EXPECT_FALSE(start.IsCompleted());

    ASSERT_TRUE(StepUntil([&] { return start.IsCompleted(); }, 10));
    lines = appmetricaSdk->Sink().ReadLines();
    EXPECT_EQ(lines.back().at("event"), "game_start");
    EXPECT_EQ(lines.back().at("parameters").dump(), R"({"days_since_reg_0":{"session_number":1}})");

    // The provider listens to the application events: true ends up as pause_session and false as
    // resume_session. They are the last two lines of the sink, in that order.
    events->RaisePaused(true);
    events->RaisePaused(false);
    lines = appmetricaSdk->Sink().ReadLines();
    EXPECT_EQ(lines[lines.size() - 2].at("call"), "pause_session");
    EXPECT_EQ(lines.back().at("call"), "resume_session");

    // The file is searched as text, so the game_start line has to match to the character, key
    // order included. The same text then serves to look for the key.
    const auto file = ReadFile(Engine::DataFolder::Root() / "analytics" / "appmetrica.jsonl");
    EXPECT_NE(file.find(R"({"event":"game_start","parameters":{"days_since_reg_0":{"session_number":1}}})"),
              std::string::npos);
    EXPECT_EQ(file.find(keys->AppmetricaApiKey), std::string::npos) << "the key is never written";
}

TEST_F(SdkProvidersTests, SecondSdkStartNeedsItsObjectAndRunsOnce)
{
    Start();
    // The missing object is reported through the returned task, not thrown by the call. Reading
    // the result below rethrows the stored exception, so FAIL is reached only if nothing was
    // thrown.
    auto missing = byteBrew->Init(*service, false);
    ASSERT_TRUE(missing.IsFaulted());
    try
    {
        missing.Result();
        FAIL();
    }
    catch (const std::exception& exception)
    {
        EXPECT_STREQ(exception.what(), "ByteBrew object wasn't found as child of AnalyticsService");
    }

    // A new provider makes the second try, over the same SDK object, so nothing the failed
    // provider may remember can affect it.
    auto again = std::make_shared<ByteBrewProvider>(stats, byteBrewSdk);
    AddByteBrewObject();
    auto start = again->Init(*service, false);
    ASSERT_TRUE(StepUntil([&] { return start.IsCompleted(); }, 10));
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Log, "ByteBrew Initialized"));
    EXPECT_EQ(byteBrewSdk->Sink().ReadLines().back().at("parameters").dump(),
              R"({"session_number":"1","days_since_reg":"0"})");

    // The repeated Init has to return a finished task. Frames are stepped afterwards because a
    // second game_start would come after a wait and could be missed by counting at once.
    const size_t lines = byteBrewSdk->Sink().ReadLines().size();
    EXPECT_TRUE(again->Init(*service, false).IsCompletedSuccessfully());
    StepFrames(3);
    EXPECT_EQ(byteBrewSdk->Sink().ReadLines().size(), lines) << "no second start, no second game_start";
}

TEST_F(SdkProvidersTests, AttributionStartUsesTheKeyWithoutWritingIt)
{
    Start();
    auto sdk = std::make_shared<LocalAppsflyerSdk>();
    AppsflyerProvider provider(sdk, keys);
    EXPECT_TRUE(provider.Init(*service, false).IsCompletedSuccessfully());
    // Collecting the call names into a list makes the comparison cover their order and number as
    // well as their presence.
    std::vector<std::string> calls;
    for (const auto& line : sdk->Sink().ReadLines())
    {
        calls.push_back(line.at("call"));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "set_is_debug", "ad_revenue_set_is_debug", "start",
                                               "ad_revenue_start"}));
    EXPECT_EQ(sdk->Sink().ReadLines()[0].at("app_id"), "");
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Log, "Appsflyer Initialized"));
    const auto file = ReadFile(Engine::DataFolder::Root() / "analytics" / "appsflyer.jsonl");
    EXPECT_EQ(file.find(keys->AppsflyerDevKey), std::string::npos);
    // The provider also writes to the log, so each entry is searched for the key in addition to
    // the file.
    for (const auto& entry : Log->Entries())
    {
        EXPECT_EQ(entry.Message.find(keys->AppsflyerDevKey), std::string::npos);
    }
}

TEST_F(SdkProvidersTests, TheSocialSdkStartsOnceAndOnlyReportsTheActivation)
{
    Start();
    auto sdk = std::make_shared<LocalSocialSdk>();
    FacebookProvider provider(stats, sdk);
    EXPECT_TRUE(provider.Init(*service, false).IsCompletedSuccessfully());
    // The second Init on the same provider succeeds without adding a line, and the event after it
    // leaves no trace in the sink.
    EXPECT_TRUE(provider.Init(*service, false).IsCompletedSuccessfully());
    provider.LogEvent(std::make_shared<CustomEventData>("level_start"));
    std::vector<std::string> calls;
    for (const auto& line : sdk->Sink().ReadLines())
    {
        calls.push_back(line.at("call"));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "activate_app"})) << "one start, no events";

    // An SDK that another part already started is only told the application is active.
    FacebookProvider second(stats, sdk);
    EXPECT_TRUE(second.Init(*service, false).IsCompletedSuccessfully());
    EXPECT_EQ(sdk->Sink().ReadLines().back().at("call"), "activate_app");
    // Two lines come from the first provider and one from the second. A repeated init would have
    // made it four.
    EXPECT_EQ(sdk->Sink().ReadLines().size(), 3u);
}

TEST_F(SdkProvidersTests, TheUserProfileIsReportedWhenMadeAndOnEverySoftChangeOnceSubscribed)
{
    auto wallet = std::make_shared<AnalyticsTesting::FakeWallet>();
    // The constructor itself sends the first report, with an empty profile. Start isn't needed,
    // since a wallet and the SDK are all it uses.
    auto profile = std::make_shared<AppmetricaUserProfileData>(wallet, appmetricaSdk);
    ASSERT_EQ(appmetricaSdk->Sink().ReadLines().size(), 1u);
    EXPECT_EQ(appmetricaSdk->Sink().ReadLines()[0].dump(), R"({"call":"report_user_profile","profile":{}})");
    wallet->Soft->NotifyChanged(5);
    EXPECT_EQ(appmetricaSdk->Sink().ReadLines().size(), 1u) << "not subscribed yet";
    profile->Subscribe();
    wallet->Soft->NotifyChanged(5);
    wallet->Soft->NotifyChanged(-3);
    // One line from the constructor plus one for each of the two changes, a gain and a loss alike.
    // The change made before Subscribe is not caught up later.
    EXPECT_EQ(appmetricaSdk->Sink().ReadLines().size(), 3u);
}

TEST_F(SdkProvidersTests, TheSinkWritesEachLineAtOnceAndKeepsNothingItReads)
{
    AnalyticsFileSink sink("sink_test.jsonl");
    sink.Append({{"n", 1}});
    sink.Append({{"n", 2}});
    // The file is flushed line by line while it stays open.
    EXPECT_EQ(ReadFile(sink.FilePath()), "{\"n\":1}\n{\"n\":2}\n");
    EXPECT_EQ(sink.ReadLines().size(), 2u);
}

// What lies in the id file before the first read, and whether that id should be returned or
// replaced.
struct DeviceIdCase
{
    const char* Label;
    std::string Stored;
    bool Kept;
};

class DeviceIdentifierTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<DeviceIdCase>
{
};

TEST_P(DeviceIdentifierTests, OnlyAWellFormedStoredIdIsKept)
{
    const auto folder = Engine::DataFolder::Root() / "analytics";
    std::filesystem::create_directories(folder);
    // Binary mode keeps the newline a single byte on every platform. The stream is a temporary, so
    // the file is closed and complete before the id is read.
    std::ofstream(folder / "device_id", std::ios::binary) << GetParam().Stored;
    const std::string id = DeviceIdentifier::Get();
    EXPECT_TRUE(DeviceIdentifier::IsWellFormed(id)) << id;
    if (GetParam().Kept)
    {
        // A well-formed id has 36 characters, 32 hex digits and 4 hyphens. The stored text of the
        // first case has 37 with its newline, which must not come back as part of the id.
        EXPECT_EQ(id, GetParam().Stored.substr(0, 36));
        return;
    }
    EXPECT_NE(id, GetParam().Stored);
    EXPECT_EQ(DeviceIdentifier::Get(), id) << "the new id is stored and read back";
}

// TooLong begins with a complete valid id and has eight more characters, so checking just the
// first 36 would wrongly accept it. BadDigit has the right length but ends in g, which is no hex
// digit. Huge is 1,048,576 letters a, valid hex digits without any hyphen.
INSTANTIATE_TEST_SUITE_P(
    Stored, DeviceIdentifierTests,
    ::testing::Values(DeviceIdCase{"Guid", "0f8fad5b-d9cb-469f-a165-70867728950e\n", true},
                      DeviceIdCase{"GuidWithoutNewline", "0f8fad5b-d9cb-469f-a165-70867728950e", true},
                      DeviceIdCase{"Empty", "", false}, DeviceIdCase{"Text", "hello\n", false},
                      DeviceIdCase{"TooLong", "0f8fad5b-d9cb-469f-a165-70867728950e0f8fad5b\n", false},
                      DeviceIdCase{"BadDigit", "0f8fad5b-d9cb-469f-a165-70867728950g\n", false},
                      DeviceIdCase{"Huge", std::string(1 << 20, 'a'), false}),
    [](const auto& info) { return std::string(info.param.Label); });

// The text of a key file, the API key expected after loading it, and whether at least one warning
// should be logged.
struct KeysCase
{
    const char* Label;
    const char* File;
    std::string ApiKey;
    bool Warned;
};

class AnalyticsSdkKeysTests : public Testing::RuntimeFixture, public ::testing::WithParamInterface<KeysCase>
{
};

TEST_P(AnalyticsSdkKeysTests, TextKeysAreTakenAndAnythingElseKeepsThePlaceholder)
{
    const auto folder = Engine::DataFolder::Root() / "analytics";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "keys.json") << GetParam().File;
    const auto keys = AnalyticsSdkKeys::Load();
    EXPECT_EQ(keys.AppmetricaApiKey, GetParam().ApiKey);
    // No case holds a usable text for this key: it is absent, or an array in the Null case, so the
    // placeholder is expected throughout.
    EXPECT_EQ(keys.AppsflyerDevKey, AnalyticsSdkKeys::kPlaceholderDevKey);
    // Just the presence of a warning is compared, because the number may differ: the Null case has
    // two unusable fields.
    EXPECT_EQ(Log->Count(Engine::LogLevel::Warning) > 0, GetParam().Warned);
    for (const auto& entry : Log->Entries())
    {
        EXPECT_EQ(entry.Message.find("12345"), std::string::npos) << "a value is never logged";
    }
}

// A value counts only if it is a JSON string, so the number 12345 isn't turned into text. The
// first case leaves out the second key and expects no warning, which makes a missing key normal
// and a wrongly typed one worth reporting.
INSTANTIATE_TEST_SUITE_P(
    Files, AnalyticsSdkKeysTests,
    ::testing::Values(KeysCase{"Text", R"({"appmetrica_api_key": "abc"})", "abc", false},
                      KeysCase{"Number", R"({"appmetrica_api_key": 12345})", AnalyticsSdkKeys::kPlaceholderApiKey,
                               true},
                      KeysCase{"Null", R"({"appmetrica_api_key": null, "appsflyer_dev_key": ["12345"]})",
                               AnalyticsSdkKeys::kPlaceholderApiKey, true},
                      KeysCase{"NotAnObject", R"([12345])", AnalyticsSdkKeys::kPlaceholderApiKey, true}),
    [](const auto& info) { return std::string(info.param.Label); });
} // namespace
