/*
 * Checks the frame-rate meter at three levels: the counter feeding trackers from the virtual
 * clock, a tracker driven by hand, and the view that shows a tracker's rate on screen. A tracker
 * counts updates until its interval has passed, then publishes the rate and refreshes its minimum
 * and average. Tests either step frames through the runtime or call Update with chosen times,
 * which gives exact control over where an interval ends.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Fps/DebugFpsView.h"
#include "Hollin/Utils/Fps/FpsCounter.h"
#include "Hollin/Utils/Fps/FpsTracker.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

using namespace Hollin::Utils;

namespace
{
class FpsMeterTests : public Testing::RuntimeFixture
{
protected:
    // Construct runs in the callback, so tests receive a counter that already has its runtime.
    FpsCounter& MakeCounter()
    {
        return Engine::GameObject::Create("FPS Counter")
            .AddComponentWith<FpsCounter>([this](FpsCounter& counter) { counter.Construct(*Runtime); });
    }
};

// Frame times are powers of two so that the virtual clock adds them exactly.
struct FrameRun
{
    float FrameTime;
    int Frames;
};

// Interval and frame runs for one tracker, with the readings expected after the last run.
struct MeterCase
{
    const char* Name;
    float Interval;
    std::vector<FrameRun> Runs;
    float Fps;
    int MinFps;
    float AvgFps;
};

// The average is the mean of the interval rates, not total frames over total time: 16 and 4 give
// 10, whereas 12 frames in 1.3125 s would give about 9.1. In the first case 8 * 0.0625 is exactly
// 0.5, which does not yet end the interval, so the readings keep their starting values, 999 for
// the minimum.
const std::vector<MeterCase> kMeterCases = {
    {"no interval ends yet", 0.5f, {{0.0625f, 8}}, 0.0f, 999, 0.0f},
    // The interval closes on the first frame past it: 9 frames in 0.5625 s.
    {"steady 16", 0.5f, {{0.0625f, 18}}, 16.0f, 16, 16.0f},
    {"a slow interval after a fast one", 0.5f, {{0.0625f, 9}, {0.25f, 3}}, 4.0f, 4, 10.0f},
    {"a fast interval after a slow one keeps the minimum", 0.5f, {{0.25f, 3}, {0.0625f, 9}}, 16.0f, 4, 10.0f},
    {"long interval", 1.0f, {{0.03125f, 66}}, 32.0f, 32, 32.0f},
};

TEST_F(FpsMeterTests, TrackersMeasureTheRealTimeTheCounterFeeds)
{
    for (const MeterCase& meterCase : kMeterCases)
    {
        SCOPED_TRACE(meterCase.Name);
        FpsCounter& counter = MakeCounter();
        auto tracker = counter.RegisterTracker("test", meterCase.Interval);
        for (const FrameRun& run : meterCase.Runs)
        {
            StepFrames(run.Frames, run.FrameTime);
        }
        EXPECT_FLOAT_EQ(tracker->Fps(), meterCase.Fps);
        EXPECT_EQ(tracker->MinFps(), meterCase.MinFps);
        EXPECT_FLOAT_EQ(tracker->AvgFps(), meterCase.AvgFps);
        // Removes the counter at once, so the next case does not step it alongside its own.
        Engine::Object::DestroyImmediate(&counter.GetGameObject());
    }
}

TEST_F(FpsMeterTests, MinimumKeepsTheRateRoundedHalfToEven)
{
    // Each step: frames counted at the previous interval's end, the last one at Time closing the next interval.
    struct Step
    {
        int Frames;
        float Time;
        int MinFps;
    };
    // Rates are frames over the time since the previous step: 49 / 2 = 24.5 and 51 / 2 = 25.5,
    // both ties that go to the even neighbour. In the third case 152 / 5 = 30.4 and 151 / 5 =
    // 30.2.
    const std::vector<std::pair<const char*, std::vector<Step>>> cases = {
        {"24.5 rounds down to 24", {{49, 2.0f, 24}}},
        {"25.5 rounds up to 26", {{51, 2.0f, 26}}},
        {"30.4 after 31 sets 30, then 30.2 leaves it", {{31, 1.0f, 31}, {152, 6.0f, 30}, {151, 11.0f, 30}}},
    };
    for (const auto& [name, steps] : cases)
    {
        SCOPED_TRACE(name);
        FpsTracker tracker("test", 0.5f);
        float last = 0.0f;
        for (const Step& step : steps)
        {
            // Starts at 1 because the closing update below is itself one of the counted frames.
            for (int i = 1; i < step.Frames; ++i)
            {
                tracker.Update(last);
            }
            tracker.Update(step.Time);
            last = step.Time;
            EXPECT_EQ(tracker.MinFps(), step.MinFps);
        }
    }
}

TEST_F(FpsMeterTests, FirstCounterIsTheSharedOneAndSurvivesSceneLoads)
{
    FpsCounter& first = MakeCounter();
    FpsCounter& second = MakeCounter();
    EXPECT_EQ(FpsCounter::Instance(), &first);
    // Just the first counter moves to the persistent scene; the second stays in the ordinary one.
    EXPECT_TRUE(first.GetGameObject().GetScene()->IsPersistent());
    EXPECT_FALSE(second.GetGameObject().GetScene()->IsPersistent());

    auto tracker = second.RegisterTracker("second", 0.5f);
    // The ninth frame closes the interval at 0.5625 s, giving 9 / 0.5625 = 16, and the tenth
    // starts the next one.
    StepFrames(10, 0.0625f);
    EXPECT_FLOAT_EQ(tracker->Fps(), 16.0f) << "a later counter still runs its trackers";
    second.UnregisterTracker(tracker);
    EXPECT_TRUE(second.Trackers().empty());
}

TEST_F(FpsMeterTests, ViewShowsTwoDigitsOnABadgeColouredByTheRate)
{
    FpsCounter& counter = MakeCounter();
    // The test drives the view's tracker itself.
    counter.SetEnabled(false);
    auto& canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
    auto& canvas = canvasObject.AddComponent<Engine::Canvas>();
    // Starts inactive so that the check after the first frame proves the view switched it on.
    canvasObject.SetActive(false);
    auto& badge = Engine::GameObject::CreateWith<Engine::RectTransform>("Badge", &canvasObject.GetTransform())
                      .AddComponent<Engine::Image>();
    auto& label = Engine::GameObject::CreateWith<Engine::RectTransform>("Label", &canvasObject.GetTransform())
                      .AddComponent<Engine::Text>();
    const Engine::Color good = Engine::Color::Green();
    const Engine::Color normal = Engine::Color::Yellow();
    const Engine::Color bad = Engine::Color::Red();
    auto& view = Engine::GameObject::Create("View").AddComponentWith<DebugFpsView>(
        [&](DebugFpsView& v)
        {
            v.SetCanvas(&canvas);
            v.SetImage(&badge);
            v.SetLabel(&label);
            v.SetColors(good, normal, bad);
        });
    StepFrames(1);
    ASSERT_TRUE(canvasObject.ActiveSelf());
    ASSERT_NE(view.Tracker(), nullptr);
    EXPECT_EQ(view.Tracker()->Name(), "fps.view.tracker");
    EXPECT_FLOAT_EQ(view.Tracker()->UpdateInterval(), 0.5f);
    EXPECT_EQ(label.GetText(), "00") << "no interval yet";
    EXPECT_EQ(badge.GetColor(), bad);

    // The rows sit on the edges. 24.5 reads "24" and is still normal while 25 is good; 14.5 is bad
    // while 15 is normal. 300 frames give 150, shown as 99 to stay within two digits.
    struct ViewCase
    {
        int Frames;
        const char* Text;
        Engine::Color Color;
    };
    // Every interval lasts 2 s, so the rate is half the frames.
    const std::vector<ViewCase> cases = {
        {49, "24", normal}, {51, "26", good}, {29, "14", bad}, {30, "15", normal}, {50, "25", good}, {300, "99", good},
    };
    float time = 100.0f;
    // Closes whatever interval was open, so the first row counts its frames from exactly 100 s.
    view.Tracker()->Update(time);
    for (const ViewCase& viewCase : cases)
    {
        SCOPED_TRACE(viewCase.Text);
        time += 2.0f;
        for (int i = 0; i < viewCase.Frames; ++i)
        {
            // Every frame but the last repeats the previous boundary time, so no interval ends
            // early.
            view.Tracker()->Update(i + 1 == viewCase.Frames ? time : time - 2.0f);
        }
        // One runtime frame lets the view copy the tracker's new rate to the label and badge.
        StepFrames(1);
        EXPECT_EQ(label.GetText(), viewCase.Text);
        EXPECT_EQ(badge.GetColor(), viewCase.Color);
    }

    Engine::Object::DestroyImmediate(&view.GetGameObject());
    EXPECT_TRUE(counter.Trackers().empty()) << "a destroyed view unregisters its tracker";
}
} // namespace
