#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Hollin/Ads/AdsTestFixture.h"

namespace
{
using namespace Hollin::Ads;

// Records a unit's events and its answers, in order.
struct Journal
{
    explicit Journal(IAdHelper& unit)
    {
        auto note = [this](const char* what)
        {
            return [this, what](const AdPayload& payload, const std::string&)
            { Lines.push_back(std::string(what) + " " + payload.AdSource); };
        };
        unit.AdDisplayed().Add(note("displayed"));
        unit.RewardedVideoRewarded().Add(note("rewarded"));
        unit.AdHidden().Add(note("hidden"));
        unit.AdClicked().Add(note("clicked"));
        unit.AdShowFailed().Add([this](const AdPayload& payload, const std::string&, const std::string&)
                                { Lines.push_back("show failed " + payload.AdSource); });
        unit.AdLoadFailed().Add([this](const AdPayload& payload, const std::string&)
                                { Lines.push_back("load failed " + payload.AdSource); });
        unit.AdInfoReceived().Add([this](const AdInfo& info) { Lines.push_back("info " + info.Placement); });
    }

    AdCompletedCallback Answer(const std::string& who)
    {
        return [this, who](bool rewarded) { Lines.push_back("answer " + who + (rewarded ? " true" : " false")); };
    }

    std::vector<std::string> Lines;
};

AdPayload Payload(const std::string& source)
{
    return AdPayload(source, "coins", nullptr, nullptr);
}

struct ShowCase
{
    const char* Name;
    AdFormat Format;
    SimulatedAdOutcome Outcome;
    std::vector<std::string> Expected;
};

class AdHelperShowTests : public Testing::AdsTestFixture, public ::testing::WithParamInterface<ShowCase>
{
};

TEST_P(AdHelperShowTests, AnswersOnceAndReportsInOrder)
{
    const auto& c = GetParam();
    auto& unit = Unit(c.Format);
    Journal journal(unit);
    Sdk->SetShowOutcome(c.Outcome);
    const int loadsBefore = Sdk->LoadRequests(c.Format);

    unit.ShowAd(journal.Answer("a"), Payload("shop"));
    EXPECT_TRUE(journal.Lines.empty()) << "the answer comes from a later callback";
    ASSERT_TRUE(StepUntilShowEnds(c.Format));
    StepFrames(3);

    EXPECT_EQ(journal.Lines, c.Expected);
    EXPECT_EQ(unit.LastAdPayload().AdSource, "shop");
    if (c.Expected.back().starts_with("hidden"))
    {
        EXPECT_GT(Sdk->LoadRequests(c.Format), loadsBefore) << "a new ad is loaded after each closed ad";
    }
}

INSTANTIATE_TEST_SUITE_P(Outcomes, AdHelperShowTests,
                         ::testing::Values(ShowCase{"RewardedWatched",
                                                    AdFormat::Rewarded,
                                                    SimulatedAdOutcome::WatchedToEnd,
                                                    {"displayed shop", "rewarded shop", "info coins", "answer a true",
                                                     "hidden shop"}},
                                           ShowCase{"RewardedClosedEarly",
                                                    AdFormat::Rewarded,
                                                    SimulatedAdOutcome::ClosedEarly,
                                                    {"displayed shop", "answer a false", "hidden shop"}},
                                           ShowCase{"RewardedDisplayFailed",
                                                    AdFormat::Rewarded,
                                                    SimulatedAdOutcome::DisplayFailed,
                                                    {"answer a false", "show failed shop"}},
                                           ShowCase{"InterstitialWatched",
                                                    AdFormat::Interstitial,
                                                    SimulatedAdOutcome::WatchedToEnd,
                                                    {"displayed shop", "answer a false", "hidden shop"}}),
                         [](const auto& info) { return std::string(info.param.Name); });

class AdHelperTests : public Testing::AdsTestFixture
{
};

TEST_F(AdHelperTests, NoAdReadyAnswersFalseAtOnceAndRequestsALoad)
{
    Sdk->SetLoadsFail(true);
    Sdk->SetShowOutcome(SimulatedAdOutcome::ClosedEarly);
    Rv().ShowAd([](bool) {}, Payload("first"));
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));
    ASSERT_FALSE(Rv().IsAdReady());

    Journal journal(Rv());
    const int loadsBefore = Sdk->LoadRequests(AdFormat::Rewarded);
    Rv().ShowAd(journal.Answer("a"), Payload("second"));
    EXPECT_EQ(journal.Lines, (std::vector<std::string>{"answer a false"}));
    EXPECT_FALSE(Rv().HasPendingCallback());
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Log, "Video not ready yet"));
    EXPECT_EQ(Sdk->LoadRequests(AdFormat::Rewarded), loadsBefore + 1);
}

TEST_F(AdHelperTests, ALoadFailureAnswersThePendingRequestAndALaterHiddenAnswersNobody)
{
    Journal journal(Rv());
    Sdk->SetShowOutcome(SimulatedAdOutcome::WatchedToEnd);
    Rv().ShowAd(journal.Answer("a"), Payload("shop"));
    StepFrames(1);
    const int loadsBefore = Sdk->LoadRequests(AdFormat::Rewarded);

    Sdk->Callbacks(AdFormat::Rewarded).LoadFailed.Raise("unit", AdErrorInfo{204, "No Fill", "", "no fill"});
    EXPECT_EQ(Sdk->LoadRequests(AdFormat::Rewarded), loadsBefore + 1) << "a new load starts at once";
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));

    const std::vector<std::string> expected{"displayed shop", "answer a false", "load failed shop",
                                            "rewarded shop",  "info coins",     "hidden shop"};
    EXPECT_EQ(journal.Lines, expected);
}

TEST_F(AdHelperTests, ASecondRequestWhileOneWaitsAnswersTheFirstNotRewarded)
{
    Journal journal(Rv());
    Sdk->SetShowOutcome(SimulatedAdOutcome::ClosedEarly);
    Rv().ShowAd(journal.Answer("a"), Payload("first"));
    Rv().ShowAd(journal.Answer("b"), Payload("second"));
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));

    // The second found no ad ready (the first took it) and was answered at once as well.
    const std::vector<std::string> expected{"answer a false", "answer b false", "displayed second", "hidden second"};
    EXPECT_EQ(journal.Lines, expected);
}
} // namespace
