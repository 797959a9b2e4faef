/*
 * Checks how the health, armour and counting number bars display a shared Health. The fixture
 * builds one bar object with a root, a label and two image sliders. A test adds a bar component to
 * it, binds a Health with InitHealth, then changes that Health and reads the label, the fill or
 * the root's active state. Frames are stepped only where the bar moves over time, so the other
 * checks also prove that the view changes inside the call.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Core/ActionStage/Bars/ArmorBar.h"
#include "Core/ActionStage/Bars/HealthBar.h"
#include "Core/ActionStage/Bars/HpSlider.h"
#include "Core/ActionStage/Bars/NumberHealthBar.h"
#include "Core/ActionStage/Health/Health.h"
#include "Support/UiFixture.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

using namespace Core::ActionStage;

namespace
{
class BarsTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        auto& barRect = MakeRect("Bar");
        BarObject = &barRect.GetGameObject();
        Root = &MakeRect("Root", &barRect).GetGameObject();
        FrontImage = &MakeImage("Front", &barRect);
        BackImage = &MakeImage("Back", &barRect);
        Label = &MakeRect("Label", &barRect).GetGameObject().AddComponent<Engine::Text>();
        Front = &FrontImage->GetGameObject().AddComponentWith<HpSlider>([&](HpSlider& s) { s.SetImage(*FrontImage); });
        Back = &BackImage->GetGameObject().AddComponentWith<HpSlider>([&](HpSlider& s) { s.SetImage(*BackImage); });
    }

    // Front shows the amount itself and Back trails behind it after damage. With showMax the label
    // reads "100/100", without it just "8". The bar shows nothing useful until InitHealth binds
    // it.
    HealthBar& MakeHealthBar(bool showMax)
    {
        return BarObject->AddComponentWith<HealthBar>(
            [&](HealthBar& bar)
            {
                bar.SetRoot(*Root);
                bar.SetSlider(*Front);
                bar.SetSliderDamage(*Back);
                bar.SetHealthAmountLabel(*Label);
                bar.SetShowMaxHealth(showMax);
            });
    }

    Engine::GameObject* BarObject = nullptr;
    Engine::GameObject* Root = nullptr;
    Engine::Image* FrontImage = nullptr;
    Engine::Image* BackImage = nullptr;
    Engine::Text* Label = nullptr;
    HpSlider* Front = nullptr;
    HpSlider* Back = nullptr;
};
} // namespace

TEST_F(BarsTests, SliderKeepsItsMaximumAboveZeroAndFillsOnlyOnValue)
{
    // A maximum of 0 is raised to 0.01, which keeps value / maximum defined: 0 / 0.01 fills 0.
    Front->SetMaxValue(0.0f);
    EXPECT_FLOAT_EQ(Front->MaxValue(), 0.01f);
    Front->SetValue(0.0f);
    EXPECT_FLOAT_EQ(FrontImage->FillAmount(), 0.0f);
    Front->SetMaxValue(4.0f);
    Front->SetValue(1.0f);
    EXPECT_FLOAT_EQ(FrontImage->FillAmount(), 0.25f);
    // The fill is worked out in SetValue, so it stays at 1/4 here and does not become 1/2.
    Front->SetMaxValue(2.0f);
    EXPECT_FLOAT_EQ(FrontImage->FillAmount(), 0.25f) << "setting the maximum alone does not refill";
}

TEST_F(BarsTests, HitShowsRoundedUpAmountAndTheTrailingSliderFollowsOverHalfASecond)
{
    auto& bar = MakeHealthBar(true);
    auto health = std::make_shared<Health>(100.0f);
    bar.InitHealth(health);
    EXPECT_EQ(Label->GetText(), "100/100");
    // Starts the trailing slider from a known 100, so its way down to 99.5 can be measured.
    Back->SetValue(100.0f);

    health->TakeDamage(0.5f);
    EXPECT_EQ(Label->GetText(), "100/100") << "99.5 rounds up";
    EXPECT_NEAR(FrontImage->FillAmount(), 0.995f, 1e-6f);
    EXPECT_TRUE(Root->ActiveSelf());
    // 0.3 s into the half second the slider must be strictly between both ends; five more frames
    // make 0.8 s, past the end.
    StepFrames(3, 0.1f);
    EXPECT_GT(Back->Value(), 99.5f);
    EXPECT_LT(Back->Value(), 100.0f);
    StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(Back->Value(), 99.5f);

    health->AddAmount(0.5f);
    EXPECT_FLOAT_EQ(Back->Value(), 100.0f) << "a heal moves the trailing slider at once";
    StepFrames(5, 0.1f);
    EXPECT_TRUE(Root->ActiveSelf()) << "a bar back at full health stays shown";
}

TEST_F(BarsTests, InactiveBarUpdatesItsViewWithoutRoutinesAndRebindingLetsTheOldHealthGo)
{
    // Switched off before the bar is added, so the label has to change without any frame-driven
    // animation.
    BarObject->SetActive(false);
    auto& bar = MakeHealthBar(false);
    auto first = std::make_shared<Health>(10.0f);
    bar.InitHealth(first);
    // 10 - 2.25 = 7.75, which rounds up to 8.
    first->TakeDamage(2.25f);
    EXPECT_EQ(Label->GetText(), "8");

    auto second = std::make_shared<Health>(50.0f);
    bar.InitHealth(second);
    // This leaves 2.75 in the first health, so a subscription still held would turn the label into
    // "3".
    first->TakeDamage(5.0f);
    EXPECT_EQ(Label->GetText(), "50") << "the earlier health no longer drives the bar";
    BarObject->SetActive(true);
    second->TakeDamage(10.0f);
    EXPECT_EQ(Label->GetText(), "40");

    // The test still owns the second health, which therefore outlives the bar and raises its
    // change with no bar left to hear it.
    Engine::Object::DestroyImmediate(BarObject);
    second->TakeDamage(1.0f); // no callback into the destroyed bar
    EXPECT_FLOAT_EQ(second->Amount(), 39.0f);
}

TEST_F(BarsTests, ArmorBarShowsRoundedUpArmorOnlyWhileAboveZero)
{
    auto& bar = BarObject->AddComponentWith<ArmorBar>(
        [&](ArmorBar& b)
        {
            b.SetRoot(*Root);
            b.SetHealthAmountLabel(*Label);
        });
    bar.InitHealth(std::make_shared<Health>(0.0f));
    EXPECT_FALSE(Root->ActiveSelf());
    // 0.2 rounds up to 1, so armour that is nearly gone never reads as 0 while the root is shown.
    auto armor = std::make_shared<Health>(0.2f);
    bar.InitHealth(armor);
    EXPECT_TRUE(Root->ActiveSelf());
    EXPECT_EQ(Label->GetText(), "1");
    armor->TakeDamage(1.0f);
    EXPECT_FALSE(Root->ActiveSelf());
}

TEST_F(BarsTests, NumberBarCountsToTheNewAmountOverAThirdOfASecond)
{
    auto& bar =
        BarObject->AddComponentWith<NumberHealthBar>([&](NumberHealthBar& b) { b.SetHealthAmountLabel(*Label); });
    auto health = std::make_shared<Health>(100.0f);
    bar.InitHealth(health);
    EXPECT_EQ(Label->GetText(), "0");
    // The count starts at 0, not at the bound amount. Reaching 50 after 0.15 s fits an even count
    // over 0.3 s, and 0.45 s in total is past its end.
    StepFrames(1, 0.15f);
    EXPECT_EQ(Label->GetText(), "50");
    StepFrames(2, 0.15f);
    EXPECT_EQ(Label->GetText(), "100");
}
