/*
 * Follows a locked gear from the tap, through the rewarded video, to its unlocking, with a
 * simulated ad SDK in place of real ads. Setup starts the ads, deals a row that is sure to contain
 * a locked gear, and keeps a pointer to it. The tests tap gears on the screen, wait until both the
 * ad and the purchase are over, and then read the gear's lock. How the video ends is chosen on the
 * SDK before the tap.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Reroll/RvClickListener.h"
#include "Game/Core/GameGrid/BoardFixture.h"

namespace
{
using namespace Core::GameGrid;
using Core::GameLoop::GameplayStage;

const std::vector<std::string> kBoard{"11111", "11511", "11111"};

// Every Prepare's third slot holds a locked gear (chance 1), unlocked by a rewarded video on the simulated SDK.
class RvClickListenerTests : public Testing::BoardFixture
{
protected:
    [[nodiscard]] Balance TableBalance() const override { return {"0.5", "1", "5"}; }

    void SetUp() override
    {
        BoardFixture::SetUp();
        StartAds();
        // Only forms whose gears have a level-3 row, so the third slot always holds a locked gear.
        auto board = MakeLevel(kBoard);
        StartLevel(std::make_shared<Meta::LevelConfig>(
            "", Meta::LevelBaseSettings(1, 100), Meta::LevelGridSettings(board->Grid()),
            Meta::LevelGearSettings({"Single", "H2"}, {"money"}), board->Waves(), Meta::WinLoseRewards()));
        StartStage(GameplayStage::Prepare);
        for (auto* gear : Row())
        {
            if (!gear->IsUnlocked())
            {
                Locked = gear;
            }
        }
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // pointer without checking it.
        ASSERT_NE(Locked, nullptr);
    }

    // A press and release on the gear within the click time: a click.
    void Tap(GearItem& gear)
    {
        const auto at = ScreenOf(gear.GetTransform().Position());
        Driver->ClickAt(at);
        StepFrames(2);
    }
    bool StepUntilAdEnds()
    {
        // Both sides must be done: the ad may leave the screen before the listener has finished
        // its purchase. Callers assert the result, so an ad that does not end in time fails the
        // test.
        return StepUntil([&] { return !AdsSdk->IsShowing() && !Listener().IsBuying(); }, 120);
    }
    RvClickListener& Listener() const { return *Runtime->FindObjectsOfType<RvClickListener>(true).front(); }

    GearItem* Locked = nullptr;
};

TEST_F(RvClickListenerTests, TappingALockedGearPlaysTheRewardedVideoAndUnlocksItForDragging)
{
    // Taken before the first tap, so that only the loads caused by this test are counted.
    const int loads = AdsSdk->LoadRequests(Hollin::Ads::AdFormat::Rewarded);
    Tap(*Locked);
    EXPECT_TRUE(AdsSdk->IsShowing()) << "the press starts the ad";
    EXPECT_FALSE(Locked->IsUnlocked());
    // This second tap comes while the ad is showing and must be ignored; a second ad would raise
    // the load count by two.
    Tap(*Locked);
    ASSERT_TRUE(StepUntilAdEnds());
    EXPECT_TRUE(Locked->IsUnlocked());
    // The next ad is ready only after it has been requested, so waiting here makes sure the reload
    // is in the count.
    ASSERT_TRUE(StepUntil([&] { return Ads->RvHelper()->IsAdReady(); }, 30));
    EXPECT_EQ(AdsSdk->LoadRequests(Hollin::Ads::AdFormat::Rewarded), loads + 1)
        << "one ad shown (and reloaded): a second press during the ad starts no second one";

    // Unlocked, it drags onto the board like any other gear.
    Driver->DragWorld(*Camera, Locked->GetTransform().Position(), Point(0, 0)->Position(), 20);
    StepFrames(2);
    EXPECT_FALSE(Locked->Points().empty());
}

TEST_F(RvClickListenerTests, AVideoClosedEarlyLeavesTheGearLockedAndItCanBeTappedAgain)
{
    AdsSdk->SetShowOutcome(Hollin::Ads::SimulatedAdOutcome::ClosedEarly);
    Tap(*Locked);
    ASSERT_TRUE(StepUntilAdEnds());
    EXPECT_FALSE(Locked->IsUnlocked());

    // The closed ad is used up, so the second attempt has to wait for a fresh one before it taps.
    AdsSdk->SetShowOutcome(Hollin::Ads::SimulatedAdOutcome::WatchedToEnd);
    ASSERT_TRUE(StepUntil([&] { return Ads->RvHelper()->IsAdReady(); }, 30));
    Tap(*Locked);
    ASSERT_TRUE(StepUntilAdEnds());
    EXPECT_TRUE(Locked->IsUnlocked());
}

TEST_F(RvClickListenerTests, TappingAnUnlockedGearStartsNoPurchase)
{
    // The locked gear sits in the third slot, so the first gear of the row is a free one.
    GearItem* unlocked = Row().front();
    ASSERT_TRUE(unlocked->IsUnlocked());
    Tap(*unlocked);
    // The extra frames give a purchase that starts late the chance to show itself.
    StepFrames(5);
    EXPECT_FALSE(AdsSdk->IsShowing());
    EXPECT_FALSE(Listener().IsBuying());
}
} // namespace
