// The senders of purchases, collections, tutorials and ads, and their creation together by the installer.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Hollin/Ads/AdsTestFixture.h"
#include "Game/Tutorials/TutorialsTestSupport.h"
#include "Hollin/Analytics/Base/EventData/AdEventData.h"
#include "Hollin/Analytics/Base/EventData/EventData.h"
#include "Hollin/Analytics/Base/EventData/MissionEventData.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Analytics/EventSenders/Ads/AdsEventsSender.h"
#include "Hollin/Analytics/EventSenders/EconomyEvents/EconomyEventsSender.h"
#include "Hollin/Analytics/EventSenders/Installers/EventSendersInstaller.h"
#include "Hollin/Analytics/EventSenders/RvEventSenders/AppsFlyerAdEvents.h"
#include "Hollin/Analytics/EventSenders/Tutorials/TutorialEventsSender.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/InterstitialVideo.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Progress/TutorialStep.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/RuntimeFixture.h"
#include "Tutorials/Service/TutorialInfo.h"
#include "engine/DI/Container.h"

namespace
{
using namespace Hollin::Analytics;
using Hollin::Economy::ProductList;

// Keeps the events themselves and not just their names, so that a test can look into their data.
// Its hook exists to satisfy the interface; LogEvent doesn't run it.
class RecordingChannel : public IAnalyticsProvider
{
public:
    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _hook; }
    Engine::Task<> Init(AnalyticsService&, bool) override { return Engine::CompletedTask(); }
    void LogEvent(const EventDataPtr& eventData) override { Events.push_back(eventData); }
    // The names in order of arrival, repeats included, for comparing a whole run at once.
    [[nodiscard]] std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : Events)
        {
            names.push_back(e->EventName());
        }
        return names;
    }
    std::vector<EventDataPtr> Events;

private:
    EventHook _hook;
};

// Holds both channels by value and hands out references to them, so it has to outlive the senders'
// use of them. Tests read the two channels directly, which shows what went to which.
class RecordingAnalytics : public IAnalyticsService
{
public:
    [[nodiscard]] IAnalyticsProvider& Quarlo() override { return QuarloSent; }
    [[nodiscard]] IAnalyticsProvider& AppMetrica() override { return AppMetricaSent; }
    void InitProvidersAndSendCachedEvents() override {}
    RecordingChannel QuarloSent;
    RecordingChannel AppMetricaSent;
};

class RecordingAppsflyer : public IAppsflyerSdk
{
public:
    void InitSdk(const std::string&, const std::string&) override {}
    void SetIsDebug(bool) override {}
    void StartSdk() override {}
    void AdRevenueSetIsDebug(bool) override {}
    void AdRevenueStart() override {}
    // Both records are made before the throw, so a failing call still shows up in Calls and keeps
    // its place in the order.
    void LogAdRevenue(const AdRevenue& revenue) override
    {
        Calls.push_back("revenue");
        Revenues.push_back(revenue);
        if (FailRevenue)
        {
            throw std::runtime_error("revenue failed");
        }
    }
    // Goes into the same list as "revenue", which lets a test check the order between revenue
    // records and events. The parameters are not kept.
    void SendEvent(const std::string& name, const DictionaryConverter::StringMap&) override { Calls.push_back(name); }
    std::vector<std::string> Calls;
    std::vector<AdRevenue> Revenues;
    bool FailRevenue = false;
};

// The three events are public, so a test raises them itself in place of a running tutorial
// service.
class FakeTutorialEvents : public Tutorials::Service::ITutorialEvents
{
public:
    [[nodiscard]] Engine::EventView<const Tutorials::Service::ITutorialInfo&> TutorialStarted() override
    {
        return Started;
    }
    [[nodiscard]] Engine::EventView<const Progress::ITutorialStep&> StepStarted() override { return Step; }
    [[nodiscard]] Engine::EventView<const Tutorials::Service::ITutorialInfo&> TutorialCompleted() override
    {
        return Completed;
    }
    Engine::Event<const Tutorials::Service::ITutorialInfo&> Started;
    Engine::Event<const Progress::ITutorialStep&> Step;
    Engine::Event<const Tutorials::Service::ITutorialInfo&> Completed;
};

// A real economy service with no managers, unpackers or mergers. That is enough here, because the
// tests raise its Purchased and Collected events themselves and carry out no purchase.
std::shared_ptr<Hollin::Economy::EconomyService> MakeEconomy()
{
    return std::make_shared<Hollin::Economy::EconomyService>(std::make_shared<Hollin::Economy::ProductsService>(
        Hollin::Economy::ProductManagerList{}, Hollin::Economy::ProductUnpackerList{},
        Hollin::Economy::ProductMergerList{}, nullptr));
}

Hollin::Economy::ProductPtr Coins(int amount)
{
    return std::make_shared<Hollin::Economy::EconomyCurrency>("soft", amount);
}
Hollin::Economy::ProductPtr Rv()
{
    return std::make_shared<Hollin::Economy::RewardedVideo>("Gear", "gear_unlock");
}
Hollin::Economy::ProductPtr Inter()
{
    return std::make_shared<Hollin::Economy::InterstitialVideo>("Level", "level_end");
}

// Builds a transaction as if it had already gone through. The source name is what the sender
// compares with its list of ignored names.
std::shared_ptr<Hollin::Economy::CompletedTransaction> Transaction(ProductList spent, ProductList received,
                                                                   const std::string& source = "Shop")
{
    return std::make_shared<Hollin::Economy::CompletedTransaction>(
        Hollin::Economy::TransactionMetaData("buy", "economy_exchange", nullptr), std::move(spent), std::move(received),
        Hollin::Economy::ProductManagerList{}, Hollin::Economy::ProductSource(source, "menu"));
}

class EventSendersTests : public Testing::RuntimeFixture
{
};

enum class Kind
{
    Purchase,
    Collect,
    // Raises the same event as Collect, but with its analytics flag off.
    SilentCollect
};

struct EconomyCase
{
    const char* Label;
    Kind How;
    ProductList Spent;
    ProductList Received;
    const char* Source;
    // Names expected on the Quarlo channel. An empty list means that nothing may be sent.
    std::vector<std::string> Expected;
};

TEST_F(EventSendersTests, EachTransactionKindSendsItsEventOrNone)
{
    // What was paid decides the event. Coins for coins is "economy"; a rewarded video that brings
    // 10 coins is "item_collected", and one that brings nothing sends no event. A lone
    // interstitial is silent too. A collection is reported even with both lists empty, unless its
    // flag is off.
    const std::vector<EconomyCase> cases{
        {"coins bought for coins", Kind::Purchase, {Coins(5)}, {Coins(1)}, "Shop", {"economy"}},
        {"paid with a rewarded video", Kind::Purchase, {Rv()}, {Coins(10)}, "Shop", {"item_collected"}},
        {"rewarded video granting nothing", Kind::Purchase, {Rv()}, {}, "Shop", {}},
        {"only an interstitial spent", Kind::Purchase, {Inter()}, {}, "Shop", {}},
        {"ignored source", Kind::Purchase, {Coins(5)}, {Coins(1)}, "Ignored", {}},
        {"collection", Kind::Collect, {}, {}, "Collect", {"item_collected"}},
        {"collection without analytics", Kind::SilentCollect, {}, {Coins(1)}, "Collect", {}},
    };
    // The list is static and shared by all senders, so it is emptied again at the end. A failed
    // EXPECT doesn't leave the function, so the clearing is still reached.
    EconomyEventsSender::IgnoreEventsWithNames() = {"Ignored"};
    for (const auto& c : cases)
    {
        // New for each case, so events from one row can't count towards the next.
        auto analytics = std::make_shared<RecordingAnalytics>();
        auto economy = MakeEconomy();
        // Subscribes in its constructor, so it has to exist before the event is raised.
        EconomyEventsSender sender(economy, analytics);
        const auto transaction = Transaction(c.Spent, c.Received, c.Source);
        if (c.How == Kind::Purchase)
        {
            economy->Purchased.Raise(transaction);
        }
        else
        {
            // The payload pairs the transaction with the flag that says whether to report it.
            economy->Collected.Raise({transaction, c.How == Kind::Collect});
        }
        EXPECT_EQ(analytics->QuarloSent.Names(), c.Expected) << c.Label;
        EXPECT_TRUE(analytics->AppMetricaSent.Events.empty()) << c.Label;
    }
    EconomyEventsSender::IgnoreEventsWithNames().clear();
}

TEST_F(EventSendersTests, AFailingPatcherIsLoggedAndTheEventStillGoesOut)
{
    struct Patcher : ITransactionPatcher
    {
        explicit Patcher(bool throwsText) : ThrowsText(throwsText) {}
        void PatchTransaction(const Hollin::Economy::CompletedTransaction&) override
        {
            // Counted before the throw, so the test can tell a patcher that was called and failed
            // from one that was skipped.
            ++Calls;
            if (ThrowsText)
            {
                throw std::runtime_error("bad patch");
            }
            // Not a std::exception: it must be stopped all the same.
            throw 42;
        }
        bool ThrowsText;
        int Calls = 0;
    };
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto economy = MakeEconomy();
    EconomyEventsSender sender(economy, analytics);
    // One throws an int, the other a runtime_error, which covers both ways the sender has to
    // catch. Both are held here as well, so their counts can be read afterwards.
    auto first = std::make_shared<Patcher>(false);
    auto second = std::make_shared<Patcher>(true);
    sender.RegisterPatcher(first);
    sender.RegisterPatcher(second);
    economy->Purchased.Raise(Transaction({Coins(5)}, {Coins(1)}));
    // A sum of 2 means that the first failure didn't keep the other patcher from its turn.
    EXPECT_EQ(first->Calls + second->Calls, 2);
    EXPECT_EQ(analytics->QuarloSent.Names(), std::vector<std::string>{"economy"});
    // A std::exception is logged with its text. Anything else has none to give and is logged as
    // "unknown exception", as checked next.
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Transaction Patch Exception. Patcher: Patcher. Ex: bad patch"));
    EXPECT_TRUE(
        Log->Contains(Engine::LogLevel::Error, "Transaction Patch Exception. Patcher: Patcher. Ex: unknown exception"));
}

TEST_F(EventSendersTests, StartStepAndCompletionAreMissionsOfTheTutorial)
{
    auto analytics = std::make_shared<RecordingAnalytics>();
    auto events = std::make_shared<FakeTutorialEvents>();
    TutorialEventsSender sender(events, analytics);
    // The info and the step are temporaries that live only until Raise returns, so the sender must
    // take what it needs during the call.
    events->Started.Raise(Tutorials::Service::TutorialInfo("FirstEnter", 1));
    events->Step.Raise(Progress::TutorialStep("HeroUpgrade", 3));
    events->Completed.Raise(Tutorials::Service::TutorialInfo("FirstEnter", 1));

    struct Expected
    {
        const char* Name;
        const char* Id;
        // -1 stands for an event without step data, whose additional data must be empty.
        int StepCount;
    };
    // Start and completion carry the tutorial's id, 1, while the step carries 3. The mission name
    // follows the id, so the step is "tutorial_3" and not "tutorial_1".
    const std::vector<Expected> expected{
        {"mission_started", "1", -1}, {"mission_step", "3", 3}, {"mission_completed", "1", -1}};
    // Stops the test on a wrong count, since the loop below indexes the events by the expected
    // list.
    ASSERT_EQ(analytics->QuarloSent.Events.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const auto& e = dynamic_cast<const MissionEventData&>(*analytics->QuarloSent.Events[i]);
        EXPECT_EQ(e.EventName(), expected[i].Name);
        EXPECT_EQ(e.MissionId(), expected[i].Id);
        EXPECT_EQ(e.MissionName(), std::string("tutorial_") + expected[i].Id);
        EXPECT_EQ(e.MissionType(), "tutorial");
        EXPECT_TRUE(e.IsTutorial());
        // The attempt is 1 for all three.
        EXPECT_EQ(e.MissionAttempt(), 1);
        const auto& data = *e.AdditionalData();
        if (expected[i].StepCount < 0)
        {
            EXPECT_TRUE(data.empty()) << data.dump();
        }
        else
        {
            EXPECT_EQ(data.dump(), R"({"mission_data":{"step_count":3}})");
        }
    }
    // A step name the sender doesn't know throws out of Raise to whoever raised it. The unchanged
    // count afterwards shows that no partly filled event was sent.
    EXPECT_THROW(events->Step.Raise(Progress::TutorialStep("Unknown", 1)), std::out_of_range);
    EXPECT_EQ(analytics->QuarloSent.Events.size(), expected.size());
}
class AdEventSendersTests : public Testing::AdsTestFixture
{
protected:
    void SetUp() override
    {
        // Ads comes from the base fixture, so its SetUp has to run before the two senders are
        // created on it.
        AdsTestFixture::SetUp();
        Sender = std::make_unique<AdsEventsSender>(Ads, Levels, Analytics);
        Revenue = std::make_unique<AppsFlyerAdEvents>(Ads, Appsflyer);
    }

    // The publisher events' actions, with their placement and level.
    [[nodiscard]] std::vector<std::string> QuarloLines() const
    {
        std::vector<std::string> lines;
        for (const auto& e : Analytics->QuarloSent.Events)
        {
            const auto& ad = dynamic_cast<const AdEventData&>(*e);
            lines.push_back(e->EventName() + " " + ad.Placement() + " " + ad.Network() + " " +
                            std::to_string(ad.Level()) + " " + e->AdditionalData()->dump());
        }
        return lines;
    }

    // Clears the Quarlo list first, which drops load events reported before the show, then steps
    // until the show has ended. The ASSERT only leaves this helper: the calling test goes on even
    // if the show doesn't end.
    void Show(Hollin::Ads::AdFormat format, Hollin::Ads::AdPayload payload)
    {
        Analytics->QuarloSent.Events.clear();
        Unit(format).ShowAd([](bool) {}, std::move(payload));
        ASSERT_TRUE(StepUntilShowEnds(format));
    }

    std::shared_ptr<Testing::FakeLevelsProgress> Levels = std::make_shared<Testing::FakeLevelsProgress>();
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingAppsflyer> Appsflyer = std::make_shared<RecordingAppsflyer>();
    // Declared after the fakes, so on destruction the two senders go first, while the objects they
    // were given still exist.
    std::unique_ptr<AdsEventsSender> Sender;
    std::unique_ptr<AppsFlyerAdEvents> Revenue;
};

// The video type turns up as the placement in the events. The fixed {"q":1} goes to the Quarlo
// events as additional data, while the last argument goes to the AppMetrica ones, so a mix-up of
// the two would show.
Hollin::Ads::AdPayload Payload(const char* videoType, Hollin::Ads::AdDataPtr appmetrica = nullptr)
{
    return {"Source", videoType, std::make_shared<const nlohmann::ordered_json>(nlohmann::ordered_json{{"q", 1}}),
            std::move(appmetrica)};
}

TEST_F(AdEventSendersTests, ARewardedAdWatchedToItsRewardIsReportedAndItsRevenueRecordedBeforeRvFinish)
{
    using Hollin::Ads::SimulatedAdOutcome;
    struct Case
    {
        SimulatedAdOutcome Outcome;
        std::vector<std::string> Quarlo;
        std::vector<std::string> AppMetrica;
        // Calls to the attribution SDK in order, revenue records and events together.
        std::vector<std::string> Attribution;
    };
    // The part the Quarlo lines have in common: placement, network, level and data.
    const std::string tail = " gear Simulated 1 {\"q\":1}";
    // Only an ad watched to its end gives Collect, "rv_finished", a revenue record and
    // "rv_finish". One closed early still reports Show and End, but nothing to the other two
    // receivers.
    const std::vector<Case> cases{
        {SimulatedAdOutcome::WatchedToEnd,
         {"reward_video_Show" + tail, "reward_video_Collect" + tail, "reward_video_End" + tail},
         {"rv_finished"},
         {"revenue", "rv_finish"}},
        {SimulatedAdOutcome::ClosedEarly, {"reward_video_Show" + tail, "reward_video_End" + tail}, {}, {}},
    };
    for (const auto& c : cases)
    {
        // The fakes live through both cases. Show clears only the Quarlo list, so these two are
        // cleared here.
        Analytics->AppMetricaSent.Events.clear();
        Appsflyer->Calls.clear();
        Sdk->SetShowOutcome(c.Outcome);
        // The first show uses up the loaded ad, so the second case has to wait until the next one
        // is ready.
        ASSERT_TRUE(StepUntil([&] { return Rv().IsAdReady(); }, 10));
        Show(Hollin::Ads::AdFormat::Rewarded, Payload("gear"));
        auto quarlo = QuarloLines();
        // The next load can finish during or after the show, so load lines may or may not be
        // there. They are removed to leave only the show's own events. The prefix matches failed
        // loads too.
        std::erase_if(quarlo, [](const std::string& line) { return line.starts_with("reward_video_Load"); });
        EXPECT_EQ(quarlo, c.Quarlo);
        EXPECT_EQ(Analytics->AppMetricaSent.Names(), c.AppMetrica);
        EXPECT_EQ(Appsflyer->Calls, c.Attribution);
    }
    // Guards front(), which must not be called on an empty list. Revenues is not cleared between
    // the cases, and only the first one adds to it.
    ASSERT_FALSE(Appsflyer->Revenues.empty());
    const auto& revenue = Appsflyer->Revenues.front();
    EXPECT_EQ(revenue.MonetizationNetwork, "applovin");
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_EQ(revenue.MediationNetwork, 3);
    // Guards the indexes 1 and 2 used next.
    ASSERT_EQ(revenue.AdditionalParameters.size(), 3u);
    EXPECT_EQ(revenue.AdditionalParameters[1], (std::pair<std::string, std::string>{"ad_type", "Rewarded"}));
    EXPECT_EQ(revenue.AdditionalParameters[2].second, "gear");
}

TEST_F(AdEventSendersTests, RvFinishedCarriesTheTypeAndThePayloadDataAndStopsOnARepeatedKey)
{
    struct Case
    {
        Hollin::Ads::AdDataPtr Data;
        const char* Expected; // empty: no "rv_finished"
    };
    using Json = nlohmann::ordered_json;
    // The type comes first and the payload's keys follow, so {"user_level":4} gives both. A
    // payload that brings its own "rv_type" collides with the first key, and the event is not sent
    // at all instead of one value replacing the other.
    const std::vector<Case> cases{
        {nullptr, R"({"rv_type":"coins"})"},
        {std::make_shared<const Json>(Json{{"user_level", 4}}), R"({"rv_type":"coins","user_level":4})"},
        {std::make_shared<const Json>(Json{{"rv_type", "x"}}), ""},
    };
    for (const auto& c : cases)
    {
        Analytics->AppMetricaSent.Events.clear();
        ASSERT_TRUE(StepUntil([&] { return Rv().IsAdReady(); }, 10));
        // Cleared after the wait, because a load finished during it is reported on this channel.
        Analytics->QuarloSent.Events.clear();
        Rv().ShowAd([](bool) {}, Payload("coins", c.Data));
        StepUntilShowEnds(Hollin::Ads::AdFormat::Rewarded);
        const auto names = Analytics->QuarloSent.Names();
        // Checked in all three cases: a collision in the AppMetrica data must not cost the Quarlo
        // channel its event.
        EXPECT_NE(std::find(names.begin(), names.end(), "reward_video_Collect"), names.end());
        if (*c.Expected == '\0')
        {
            EXPECT_TRUE(Analytics->AppMetricaSent.Events.empty());
        }
        else
        {
            ASSERT_EQ(Analytics->AppMetricaSent.Names(), std::vector<std::string>{"rv_finished"});
            EXPECT_EQ(Analytics->AppMetricaSent.Events[0]->AdditionalData()->dump(), c.Expected);
        }
    }
}

TEST_F(AdEventSendersTests, AnInterstitialReportsItsOwnLevelAndLoadsAndFailuresHaveNoPlacement)
{
    using Json = nlohmann::ordered_json;
    // The 7 in the payload's AppMetrica data overrides the player's level, which the rewarded ads
    // in this file report as 1.
    Show(Hollin::Ads::AdFormat::Interstitial, Payload("level_end", std::make_shared<const Json>(Json{{"level", 7}})));
    auto lines = QuarloLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "interstitial_video_Show level_end Simulated 7 {\"q\":1}");
    EXPECT_EQ(Analytics->AppMetricaSent.Names(), std::vector<std::string>{"interstitial_show"});
    // Placement is taken from the video type and put ahead of the level.
    EXPECT_EQ(Analytics->AppMetricaSent.Events[0]->AdditionalData()->dump(), R"({"placement":"level_end","level":7})");

    // The reload after a show fails; the failure is labelled with the payload of the ad last shown.
    Analytics->QuarloSent.Events.clear();
    // Affects only loads from here on: the ad already loaded is still shown, and the one meant to
    // replace it fails.
    Sdk->SetLoadsFail(true);
    Show(Hollin::Ads::AdFormat::Rewarded, Payload("gear"));
    // Checks the last line again after each step, as the failed load comes some time after the
    // show. The show has already added lines, so there is a last one to look at.
    ASSERT_TRUE(StepUntil([&] { return QuarloLines().back().starts_with("reward_video_LoadFail"); }, 30));
    // A failed load has no network to name, so "unknown" stands in, and no show to take a
    // placement from. The data is still that of the ad shown before.
    EXPECT_EQ(QuarloLines().back(), "reward_video_LoadFail no_placement unknown 1 {\"q\":1}");
    Sdk->SetLoadsFail(false);
    Rv().TryLoadAd();
    ASSERT_TRUE(StepUntil([&] { return Rv().IsAdReady(); }, 30));
    // A load that succeeds names its network and has empty data: the earlier payload is not
    // carried along.
    EXPECT_EQ(QuarloLines().back(), "reward_video_Load no_placement Simulated 1 {}");
}

TEST_F(AdEventSendersTests, ARevenueRecordThatFailsIsLoggedAndRvFinishStillGoesOut)
{
    // The fake records the call and then throws, so "revenue" is still in the list and "rv_finish"
    // after it shows that the sender went on.
    Appsflyer->FailRevenue = true;
    Show(Hollin::Ads::AdFormat::Rewarded, Payload("gear"));
    EXPECT_EQ(Appsflyer->Calls, (std::vector<std::string>{"revenue", "rv_finish"}));
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "revenue failed"));
}
TEST_F(AdEventSendersTests, TheInstallerCreatesEverySenderTogetherAndKeepsThemForTheRun)
{
    // The fixture's own senders have to go first. Left in place, they would report the ads a
    // second time beside the installed ones.
    Sender.reset();
    Revenue.reset();
    auto economy = MakeEconomy();
    auto tutorials = std::make_shared<FakeTutorialEvents>();
    auto machine = std::make_shared<Testing::FakeStateMachine>();
    {
        Engine::DI::Container container;
        // The casts turn the pointer to a fake into one to the interface that is being bound. The
        // fakes stay in the test's hands, so it can raise events and read results.
        container.Bind<IAnalyticsService>().FromInstance(std::static_pointer_cast<IAnalyticsService>(Analytics));
        container.Bind<Hollin::Economy::EconomyService>().FromInstance(economy);
        container.Bind<Tutorials::Service::ITutorialEvents>().FromInstance(
            std::static_pointer_cast<Tutorials::Service::ITutorialEvents>(tutorials));
        container.Bind<Hollin::StateMachine::IStateMachine>().FromInstance(
            std::static_pointer_cast<Hollin::StateMachine::IStateMachine>(machine));
        container.Bind<Hollin::Ads::IAdsService>().FromInstance(
            std::static_pointer_cast<Hollin::Ads::IAdsService>(Ads));
        container.Bind<Progress::ILevelsProgress>().FromInstance(
            std::static_pointer_cast<Progress::ILevelsProgress>(Levels));
        container.Bind<IAppsflyerSdk>().FromInstance(std::static_pointer_cast<IAppsflyerSdk>(Appsflyer));
        EventSendersInstaller::Install(container);
        // Checked straight after Install, before any sender has been resolved: the subscription
        // shows that the installer itself created them and didn't leave that to first use.
        EXPECT_TRUE(machine->Entering().HasSubscribers());
        EXPECT_NE(container.TryResolve<EconomyEventsSender>(), nullptr);

        economy->Purchased.Raise(Transaction({Coins(5)}, {Coins(1)}));
        // No tutorial sender was resolved by hand, so this event is reported only if the installer
        // made one and the container keeps it alive.
        tutorials->Started.Raise(Tutorials::Service::TutorialInfo("FirstEnter", 1));
        EXPECT_EQ(Analytics->QuarloSent.Names(), (std::vector<std::string>{"economy", "mission_started"}));
        Show(Hollin::Ads::AdFormat::Rewarded, Payload("gear"));
        const auto names = Analytics->QuarloSent.Names();
        // Show emptied the list before it began, so the show's own event comes first and not the
        // two from above.
        EXPECT_EQ(names.front(), "reward_video_Show");
        // One revenue record and one "rv_finish": a second instance of the sender would double
        // them.
        EXPECT_EQ(Appsflyer->Calls, (std::vector<std::string>{"revenue", "rv_finish"}));
    }
}
} // namespace
