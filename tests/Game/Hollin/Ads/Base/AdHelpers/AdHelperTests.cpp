/*
 * Pins down how an ad unit answers a show request and which events it reports around that answer,
 * in which order. A Journal hooked to the unit writes events and answers into one list, which is
 * compared with the expected lines after the simulated SDK has been stepped. The parameterised
 * suite covers the ways a single show can end; the separate tests cover a missing ad, a load
 * failure in mid-show, overlapping requests, load retries and throwing listeners.
 */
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
    // The handlers capture this and are not removed again, so a journal must not be copied or
    // moved and has to live as long as the unit raises events.
    explicit Journal(IAdHelper& unit)
    {
        // The inner handler keeps only the pointer in what, which works because the names passed
        // below are string literals.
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

    // The name in who tells requests apart when two callbacks write to the same journal.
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
    // The complete list, so a missing, extra or doubled line fails the case. It must not be empty,
    // because the test calls back() on it.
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
    // Extra frames give a second answer or a late event time to turn up before the lists are
    // compared.
    StepFrames(3);

    EXPECT_EQ(journal.Lines, c.Expected);
    EXPECT_EQ(unit.LastAdPayload().AdSource, "shop");
    // The last expected line tells whether the ad was closed after being on screen. For
    // DisplayFailed it is "show failed shop", so the load count is not checked there.
    if (c.Expected.back().starts_with("hidden"))
    {
        EXPECT_GT(Sdk->LoadRequests(c.Format), loadsBefore) << "a new ad is loaded after each closed ad";
    }
}

// The answer comes before the closing event, whether that is "hidden" or "show failed". An
// interstitial answers false even when watched to the end, and has no "rewarded" or "info" line.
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
    // Uses up the ad that the fixture loaded while new loads fail, which leaves the unit with
    // none.
    Sdk->SetLoadsFail(true);
    Sdk->SetShowOutcome(SimulatedAdOutcome::ClosedEarly);
    Rv().ShowAd([](bool) {}, Payload("first"));
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));
    ASSERT_FALSE(Rv().IsAdReady());

    Journal journal(Rv());
    const int loadsBefore = Sdk->LoadRequests(AdFormat::Rewarded);
    Rv().ShowAd(journal.Answer("a"), Payload("second"));
    // No frame is stepped between the call and this check, so the answer has to come from inside
    // ShowAd.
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
    // One frame brings "displayed shop", so the failure below arrives while the ad is on screen.
    StepFrames(1);
    const int loadsBefore = Sdk->LoadRequests(AdFormat::Rewarded);

    // The failure uses up the waiting callback with false. The reward that follows is still
    // reported as an event but finds no one to answer, so "answer a true" must not appear.
    Sdk->Callbacks(AdFormat::Rewarded).LoadFailed.Raise("unit", AdErrorInfo{204, "No Fill", "", "no fill"});
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));
    EXPECT_GT(Sdk->LoadRequests(AdFormat::Rewarded), loadsBefore);

    const std::vector<std::string> expected{"displayed shop", "answer a false", "load failed shop",
                                            "rewarded shop",  "info coins",     "hidden shop"};
    EXPECT_EQ(journal.Lines, expected);
}

TEST_F(AdHelperTests, ASecondRequestWhileOneWaitsAnswersTheFirstNotRewarded)
{
    Journal journal(Rv());
    Sdk->SetShowOutcome(SimulatedAdOutcome::ClosedEarly);
    Rv().ShowAd(journal.Answer("a"), Payload("first"));
    // The new request first answers the waiting one with false and then takes its place. Its
    // payload is kept although it starts no ad of its own, which is why the first ad's events are
    // labelled "second" below.
    Rv().ShowAd(journal.Answer("b"), Payload("second"));
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));

    // The second found no ad ready (the first took it) and was answered at once as well.
    const std::vector<std::string> expected{"answer a false", "answer b false", "displayed second", "hidden second"};
    EXPECT_EQ(journal.Lines, expected);
}
TEST_F(AdHelperTests, FailedLoadsAreRetriedForEverWithAGrowingWait)
{
    Sdk->SetLoadsFail(true);
    Rv().ShowAd([](bool) {}, Payload("first"));
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));
    StepFrames(2);
    // The load that failed after the ad closed has set the first wait.
    ASSERT_EQ(Rv().RetryDelaySeconds(), AdHelper::kFirstRetryDelaySeconds);

    // Three seconds of failing loads: the retries after 1 s and 2 s more, not one a frame.
    const int loadsBefore = Sdk->LoadRequests(AdFormat::Rewarded);
    StepFrames(180);
    // The second retry falls due after about 1 + 2 = 3 seconds, right at the end of the window, so
    // one request or two are both accepted.
    EXPECT_LE(Sdk->LoadRequests(AdFormat::Rewarded) - loadsBefore, 2);
    EXPECT_GE(Sdk->LoadRequests(AdFormat::Rewarded) - loadsBefore, 1);

    // The wait doubles up to 64 s and stays there, and a load that succeeds ends the waiting.
    StepFrames(1500, 1.0f / 10.0f);
    // 1500 steps of a tenth of a second are 150 seconds. The waits 1, 2, 4, 8, 16 and 32 add up to
    // 63, so the 64-second wait ends at about 127 and the check falls in the wait after it, which
    // must not have grown to 128.
    EXPECT_EQ(Rv().RetryDelaySeconds(), AdHelper::kLongestRetryDelaySeconds);
    Sdk->SetLoadsFail(false);
    // 700 steps of a tenth of a second are 70 seconds, a little over the longest wait, because a
    // wait of up to 64 seconds may still be running when loads begin to work again.
    ASSERT_TRUE(StepUntil([&] { return Rv().IsAdReady(); }, 70 * 10, 1.0f / 10.0f));
    EXPECT_EQ(Rv().RetryDelaySeconds(), 0.0);
}

TEST_F(AdHelperTests, AThrowingListenerIsLoggedAndTheUnitGoesOn)
{
    Journal journal(Rv());
    Rv().AdHidden().Add([](const AdPayload&, const std::string&) { throw std::runtime_error("listener broke"); });
    Rv().AdInfoReceived().Add([](const AdInfo&) { throw std::runtime_error("revenue listener broke"); });
    // Has to subscribe after the throwing listeners: a journal added before them would get its
    // lines even if a throw ended the round of calls.
    Journal later(Rv());
    Sdk->SetShowOutcome(SimulatedAdOutcome::WatchedToEnd);
    const int loadsBefore = Sdk->LoadRequests(AdFormat::Rewarded);

    Rv().ShowAd(journal.Answer("a"), Payload("shop"));
    ASSERT_TRUE(StepUntilShowEnds(AdFormat::Rewarded));
    StepFrames(3);

    // There is no "answer" line here, since the callback was made by the first journal and writes
    // there.
    EXPECT_EQ(later.Lines, (std::vector<std::string>{"displayed shop", "rewarded shop", "info coins", "hidden shop"}))
        << "the listeners after a failing one still hear every event";
    EXPECT_GT(Sdk->LoadRequests(AdFormat::Rewarded), loadsBefore) << "the next ad is loaded after the hidden one";
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Exception, "listener broke"));
}
} // namespace
