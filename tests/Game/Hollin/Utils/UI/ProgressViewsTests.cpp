/*
 * Checks the progress bar, ring and timer views by stepping frames of a chosen length and reading
 * fill amounts, positions and label texts. A rise or a bar timer takes its first step inside the
 * call that starts it, using the length of the current frame. Its callback runs one frame after
 * the end value is reached, so the tests look at the count before and after that frame. Callbacks
 * add to the fixture's Completed field.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/UI/CircleProgressBarWithCap.h"
#include "Hollin/Utils/UI/ProgressBarWithFakeEnd.h"
#include "Hollin/Utils/UI/UiTimerProgressBarView.h"
#include "Hollin/Utils/UI/UiTimerView.h"
#include "Support/UiFixture.h"
#include "engine/Math/Quaternion.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/Text.h"

using namespace Hollin::Utils;
using Engine::Vector2;

namespace
{
class ProgressViewsTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The width of 200 is what the end cap's position is measured against: a fill of 0.8 puts
        // it at 160.
        BarImage = &MakeImage("Bar", nullptr, {}, {200, 20});
        BarImage->SetType(Engine::ImageType::Filled);
        End = &MakeRect("End", &BarImage->GetTransform());
        Bar = &BarImage->GetGameObject().AddComponentWith<ProgressBarWithFakeEnd>(
            [&](ProgressBarWithFakeEnd& bar)
            {
                bar.SetProgressBar(*BarImage);
                bar.SetFakeEnd(*End);
            });
        // Leaves 0.05 s as the current frame length, which the first step inside SmoothUpdateView
        // uses.
        StepFrames(1, 0.05f);
    }

    Engine::Image* BarImage = nullptr;
    Engine::RectTransform* End = nullptr;
    ProgressBarWithFakeEnd* Bar = nullptr;
    int Completed = 0;
};
} // namespace

TEST_F(ProgressViewsTests, ARiseAnimatesForAQuarterSecondThenCompletes)
{
    Bar->ForceUpdateView(0.5f);
    // The rise from 0.5 to 0.8 takes 0.25 s, so one frame of 0.05 s covers a fifth: 0.5 + 0.3 *
    // 0.2 = 0.56. Four more frames reach 0.8, and one further frame runs the callback.
    Bar->SmoothUpdateView(0.8f, [&] { ++Completed; });
    EXPECT_NEAR(BarImage->FillAmount(), 0.56f, 1e-5f) << "the first step runs in the call";
    EXPECT_EQ(Completed, 0);
    StepFrames(4, 0.05f);
    EXPECT_NEAR(BarImage->FillAmount(), 0.8f, 1e-5f);
    EXPECT_NEAR(End->AnchoredPosition().x, 160.0f, 1e-3f);
    EXPECT_EQ(Completed, 0);
    StepFrames(1, 0.05f);
    EXPECT_EQ(Completed, 1);
}

TEST_F(ProgressViewsTests, FallsAndEqualsAreImmediateAndRisesResumeFromTheFillReached)
{
    Bar->ForceUpdateView(0.5f);
    Bar->SmoothUpdateView(0.3f, [&] { ++Completed; });
    EXPECT_FLOAT_EQ(BarImage->FillAmount(), 0.3f);
    EXPECT_EQ(Completed, 1);
    Bar->SmoothUpdateView(0.3f, [&] { ++Completed; });
    EXPECT_EQ(Completed, 2);

    // Adds 10 rather than 1, so a call of this replaced callback could not pass for one of the
    // others.
    Bar->SmoothUpdateView(0.7f, [&] { Completed += 10; });
    StepFrames(1, 0.05f);
    float reached = BarImage->FillAmount();
    Bar->SmoothUpdateView(0.9f);
    EXPECT_GT(BarImage->FillAmount(), reached);
    StepFrames(10, 0.05f);
    EXPECT_FLOAT_EQ(BarImage->FillAmount(), 0.9f);
    EXPECT_EQ(Completed, 2) << "a replaced rise never completes, and the new one had no callback";
}

TEST_F(ProgressViewsTests, ForceUpdateShowsTheEndCapOnlyForPositiveProgressAndCallsTheKeptCallback)
{
    Bar->SmoothUpdateView(0.0f, [&] { ++Completed; });
    EXPECT_EQ(Completed, 1);
    // No callback is passed here; the second count comes from the one kept by SmoothUpdateView.
    Bar->ForceUpdateView(0.0f);
    EXPECT_FALSE(End->GetGameObject().ActiveSelf());
    EXPECT_EQ(Completed, 2);
    // 1.5 is cut to a full bar, so the cap sits at the whole width of 200.
    Bar->ForceUpdateView(1.5f);
    EXPECT_TRUE(End->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(BarImage->FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(End->AnchoredPosition().x, 200.0f);
}

TEST_F(ProgressViewsTests, CircleCapSitsAtTheEndOfTheArc)
{
    Engine::Image& ring = MakeImage("Ring");
    ring.SetFillClockwise(true);
    Engine::RectTransform& cap = MakeRect("Cap", &ring.GetTransform());
    auto& circle = ring.GetGameObject().AddComponentWith<CircleProgressBarWithCap>(
        [&](CircleProgressBarWithCap& c)
        {
            c.SetImage(ring);
            c.SetCap(cap);
        });
    // At full fill the cap is at the bottom, y -50, so the arc starts there; a clockwise quarter
    // from the bottom ends at the left, x -50 and y 0.
    circle.SetFillAmount(0.25f);
    EXPECT_NEAR(cap.AnchoredPosition().x, -50.0f, 1e-4f);
    EXPECT_NEAR(cap.AnchoredPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(cap.LocalRotation(), Engine::Quaternion::Euler(0, 0, -180));
    ring.SetFillClockwise(false);
    circle.SetFillAmount(2.0f);
    EXPECT_NEAR(cap.AnchoredPosition().y, -50.0f, 1e-4f) << "the fill is clamped to 1 by the image";
}

TEST_F(ProgressViewsTests, TimerBarDrainsFromMaxToMin)
{
    Engine::Image& fill = MakeImage("Fill");
    auto& timer = fill.GetGameObject().AddComponentWith<UiTimerProgressBarView>(
        [&](UiTimerProgressBarView& t)
        {
            t.SetImage(fill);
            t.SetRange({0.2f, 1.0f});
        });
    StepFrames(1, 0.5f);
    timer.StartTimer(10.0f, 4.0f, [&] { ++Completed; });
    EXPECT_FLOAT_EQ(timer.TimePassed(), 6.5f) << "6 s passed, then the first step's frame";
    // Seven frames bring 6.5 s to exactly 10 s, and the callback waits for the frame after that.
    StepFrames(7, 0.5f);
    EXPECT_EQ(Completed, 0);
    StepFrames(1, 0.5f);
    EXPECT_EQ(Completed, 1);
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.2f);

    timer.StartTimer(0.2f, 0.2f, [&] { ++Completed; });
    EXPECT_FLOAT_EQ(timer.TimePassed(), 0.8f) << "the total is raised to 0.5, 0.3 of it passed";

    // Deactivating the object also stops the 0.2 s timer before its callback is due, so the final
    // count of 1 rules out both callbacks.
    fill.GetGameObject().SetActive(false);
    timer.StartTimer(5.0f, 5.0f, [&] { ++Completed; });
    fill.GetGameObject().SetActive(true);
    StepFrames(20, 0.5f);
    EXPECT_EQ(Completed, 1) << "started on an inactive object: never runs";
}

TEST_F(ProgressViewsTests, TimerTextCountsDownThroughGlyTimer)
{
    Engine::RectTransform& rect = MakeRect("Timer");
    auto& label = rect.GetGameObject().AddComponent<Engine::Text>();
    auto& view = rect.GetGameObject().AddComponentWith<UiTimerView>(
        [&](UiTimerView& v)
        {
            v.SetLabel(label);
            v.SetFormat(TimerFormat::Minutes_Seconds);
        });
    view.StartTimer(0.1f, [&] { ++Completed; });
    EXPECT_EQ(label.GetText(), "00:00") << "raised to 0.5 s";
    StepFrames(3, 0.5f);
    EXPECT_EQ(Completed, 1);

    view.StartTimer(65.0f, [&] { ++Completed; });
    EXPECT_EQ(label.GetText(), "01:05");
    rect.GetGameObject().SetActive(false);
    // On an inactive object the start leaves the label alone: it keeps 01:05 and does not show
    // 00:03.
    view.StartTimer(3.0f, [&] { ++Completed; });
    EXPECT_EQ(label.GetText(), "01:05");
}
