/*
 * Plays the reroll button on a full board: money is set in the wallet, the button is clicked
 * through the pointer, and the wallet, the price label and the gears in the row are read back. The
 * fixture starts a level and enters Prepare, so every test begins with an offer in the row. The
 * price step belongs to one Prepare, and entering the next one sets it back to the first price.
 * The last test also runs frames of a fixed length to reach the moments at which the nudges are
 * due.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Reroll/RerollAnimation.h"
#include "Core/GameGrid/Reroll/RerollButton.h"
#include "Game/Core/GameGrid/BoardFixture.h"
#include "engine/Animation/Animation.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/Text.h"

namespace
{
using namespace Core::GameGrid;
using Core::GameLoop::GameplayStage;

const std::vector<std::string> kBoard{"11111", "11511", "11111"};

// The reroll button as the board's screen places it, pressed through the pointer; the ladder is 10, 20.
class RerollButtonTests : public Testing::BoardFixture
{
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        // The base SetUp has to run first, because the button is looked up in the runtime it
        // provides.
        Button = Runtime->FindObjectsOfType<RerollButton>(true).front();
        Label = Button->GetTransform().Find("LabelPrice")->GetGameObject().GetComponent<Engine::Text>();
        StartLevel(MakeLevel(kBoard));
        StartStage(GameplayStage::Prepare);
    }

    void SetMoney(int amount) { Wallet->SetAmount("money", amount); }
    std::vector<GearItem*> Offer() const { return Row(); }
    // The result says whether the click landed, not whether a reroll was bought; a refused reroll
    // has to be read from the money and the offer. The frame after the click lets its effects show
    // before the caller looks.
    bool Press()
    {
        const bool clicked = Driver->Click("RerollButton");
        StepFrames(1);
        return clicked;
    }

    RerollButton* Button = nullptr;
    Engine::Text* Label = nullptr;
};

TEST_F(RerollButtonTests, EachRerollOfOnePrepareCostsTheNextStepOfTheLadderAndANewPrepareStartsOver)
{
    SetMoney(100);
    const auto before = Offer();
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(Label->GetText(), "10");

    ASSERT_TRUE(Press());
    EXPECT_EQ(Amount("money"), 90);
    EXPECT_EQ(Button->UseCounter(), 1);
    EXPECT_EQ(Label->GetText(), "20");
    const auto after = Offer();
    ASSERT_EQ(after.size(), 3u);
    // The old pointers are only compared, not followed, since the gears they point to may be gone
    // after the reroll.
    for (auto* gear : after)
    {
        EXPECT_EQ(std::find(before.begin(), before.end(), gear), before.end()) << "a fresh offer";
    }

    // The money goes 100, 90, 70, 50: the ladder has two prices, so the third reroll costs 20
    // again.
    Press();
    Press();
    EXPECT_EQ(Amount("money"), 50) << "10, 20, then the last price repeats";
    EXPECT_EQ(Label->GetText(), "20");

    // Leaving Prepare and entering it again resets the step, so the next press costs 10 and leaves
    // 40.
    StartStage(GameplayStage::Action);
    StartStage(GameplayStage::Prepare, 2);
    EXPECT_EQ(Label->GetText(), "10");
    Press();
    EXPECT_EQ(Amount("money"), 40);
}

TEST_F(RerollButtonTests, AnUnaffordableRerollKeepsTheOfferAndTheLabelFollowsTheMoney)
{
    // One below the first price, so the label's colour at this moment serves as the reference for
    // "not enough" in the checks below.
    SetMoney(9);
    const Engine::Color notEnough = Label->GetColor();
    const auto before = Offer();
    Press();
    EXPECT_EQ(Offer(), before);
    EXPECT_EQ(Amount("money"), 9);
    EXPECT_EQ(Button->UseCounter(), 0);
    EXPECT_FALSE(Button->CanReroll());

    SetMoney(10);
    EXPECT_TRUE(Button->CanReroll());
    EXPECT_NE(Label->GetColor(), notEnough) << "the label changes as soon as the money does";
    SetMoney(9);
    EXPECT_EQ(Label->GetColor(), notEnough);
}

TEST_F(RerollButtonTests, AnEmptyLadderIsNotAvailableRatherThanFree)
{
    // This row yields no price, as the next assertion confirms. With 100 in the wallet, the
    // refusal further down cannot come from a lack of money.
    Stats->Parse("Reroll", {{"Price"}, {"Rv", "1"}});
    ASSERT_TRUE(Stats->Reroll().Price().empty());
    EXPECT_TRUE(Log->ContainsSubstring(Engine::LogLevel::Error, "The reroll price list is empty"));
    SetMoney(100);
    const auto before = Offer();
    Press();
    EXPECT_FALSE(Button->CanReroll());
    EXPECT_EQ(Offer(), before);
    EXPECT_EQ(Amount("money"), 100);
}

// The nudges: the reroll button's while the row is empty and a reroll is affordable, the play button's while the
// row is empty and it is not; each at most once every 6 s from Prepare's start.
TEST_F(RerollButtonTests, TheNudgesPlayOnlyWhileTheRowIsEmptyEachByItsRerollRule)
{
    auto* rerollAnimation = Button->GetGameObject().GetComponent<Engine::Animation>();
    auto* playAnimation = Driver->FindUi("PlayButton")->GetComponent<Engine::Animation>();
    ASSERT_NE(rerollAnimation, nullptr);
    ASSERT_NE(playAnimation, nullptr);
    SetMoney(100);
    // 365 frames of 1/60 s are about 6.08 s, just past the time at which a nudge would be due.
    Runtime->StepFrames(6 * 60 + 5, 1.0f / 60.0f);
    EXPECT_FALSE(rerollAnimation->IsPlaying()) << "gears are still in the row";

    Spawner->SortingRoot().Clear();
    StepFrames(1);
    StartStage(GameplayStage::Action);
    StartStage(GameplayStage::Prepare, 2);
    // The new Prepare deals gears again, so the row has to be emptied a second time for the nudge
    // to be possible.
    Spawner->SortingRoot().Clear();
    StepFrames(1);
    Runtime->StepFrames(5 * 60, 1.0f / 60.0f);
    EXPECT_FALSE(rerollAnimation->IsPlaying()) << "not before 6 s";
    // After the 300 frames (5 s) above, 62 more make about 6.03 s, so the nudge's start falls
    // between the two checks.
    Runtime->StepFrames(62, 1.0f / 60.0f);
    EXPECT_TRUE(rerollAnimation->IsPlaying());
    EXPECT_FALSE(playAnimation->IsPlaying());

    // Without money the reroll can't be bought, which hands the nudge over to the play button; the
    // frames then cover one more full interval of 6 s.
    SetMoney(0);
    Runtime->StepFrames(6 * 60 + 2, 1.0f / 60.0f);
    EXPECT_TRUE(playAnimation->IsPlaying()) << "nothing to take and no reroll to buy: play";
}
} // namespace
