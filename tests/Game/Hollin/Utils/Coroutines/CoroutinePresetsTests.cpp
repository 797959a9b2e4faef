/*
 * Runs the ready-made coroutines for lerps, counters, timers, movement, waits and following on a
 * host component, stepping frames of known length. A started routine runs up to its first wait
 * inside StartRoutine, so many expectations count that call as frame 0. That first step reads the
 * frame delta already in place, which is why tests call Prime before starting anything that
 * depends on it. Callbacks push into vectors or set flags, which shows both the values and the
 * frame in which they arrive. The last test covers the single shared runner and its life cycle.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "Hollin/Utils/Coroutines/CoroutineRunner.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Math/Quaternion.h"

using namespace Hollin::Utils;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace
{
// An empty component, there only to own routines or to be handed to presets that take a component.
class Host : public Engine::Component
{
};

// Stands in for a text widget: the timer presets are templates that call SetText on it. Keeping
// every text in order lets a test count the writes as well as read them.
class TestLabel : public Engine::Component
{
public:
    void SetText(const std::string& text) { Texts.push_back(text); }
    std::vector<std::string> Texts;
};

class CoroutinePresetsTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        HostObject = &GameObject::Create("Host");
        TheHost = &HostObject->AddComponent<Host>();
    }

    // One frame first, so the frame delta read by a routine's first step is dt.
    void Prime(float dt) { StepFrames(1, dt); }

    GameObject* HostObject = nullptr;
    Host* TheHost = nullptr;
};

struct LerpCase
{
    float Time;
    float Dt;
    std::vector<std::vector<float>> ReportsPerFrame; // [0] is the starting call
    // An index into ReportsPerFrame; 0 means the routine finished within the starting call.
    size_t CompletedAtFrame;
};
} // namespace

TEST_F(CoroutinePresetsTests, LerpActionReportsRawProgressThenExactlyOne)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // For 0.5 s at 0.2 s per frame the elapsed time is 0.2, 0.4, 0.6, so progress is 0.4, 0.8 and
    // an unclamped 1.2; the exact 1.0 and the completion come one frame later. At 0.4 s the raw
    // progress lands on 1.0, and the final 1.0 is still sent separately. Zero, negative and NaN
    // durations skip the loop and finish at once.
    for (const LerpCase& c : std::vector<LerpCase>{
             {0.5f, 0.2f, {{0.4f}, {0.8f}, {1.2f}, {1.0f}}, 3},
             {0.4f, 0.2f, {{0.5f}, {1.0f}, {1.0f}}, 2},
             {0.0f, 0.2f, {{1.0f}}, 0},
             {-1.0f, 0.2f, {{1.0f}}, 0},
             {nan, 0.2f, {{1.0f}}, 0},
         })
    {
        Prime(c.Dt);
        std::vector<float> reports;
        int completions = 0;
        // 99 means not completed yet; it lies above every frame index in the table.
        size_t completedAt = 99;
        auto handle = TheHost->StartRoutine(CoroutinePresets::LerpAction(
            c.Time, [&](float p) { reports.push_back(p); }, [&] { ++completions; }));
        for (size_t frame = 0; frame < c.ReportsPerFrame.size(); ++frame)
        {
            // Frame 0 holds what StartRoutine itself reported, so nothing is cleared or stepped
            // for it.
            if (frame > 0)
            {
                reports.clear();
                StepFrames(1, c.Dt);
            }
            if (completions > 0 && completedAt == 99)
            {
                completedAt = frame;
            }
            // The sizes must match before the loop below may index both vectors, hence ASSERT and
            // not EXPECT.
            ASSERT_EQ(reports.size(), c.ReportsPerFrame[frame].size()) << "time " << c.Time << " frame " << frame;
            for (size_t i = 0; i < reports.size(); ++i)
            {
                EXPECT_NEAR(reports[i], c.ReportsPerFrame[frame][i], 1e-5f) << "time " << c.Time << " frame " << frame;
            }
        }
        EXPECT_EQ(completedAt, c.CompletedAtFrame) << "time " << c.Time;
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(CoroutinePresetsTests, UnscaledLerpActionNeverReportsTheFinalOne)
{
    Prime(0.2f);
    std::vector<float> reports;
    auto handle =
        TheHost->StartRoutine(CoroutinePresets::UnscaledLerpAction(0.5f, [&](float p) { reports.push_back(p); }));
    // The reports are 0.4, 0.8 and 1.2, then the routine ends with no closing 1.0. Callers that
    // need the exact end value must set it themselves.
    StepFrames(5, 0.2f);
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_NEAR(reports.back(), 1.2f, 1e-5f);
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutinePresetsTests, AStoppedLerpCallsNoEndCallbacks)
{
    Prime(0.1f);
    std::vector<float> reports;
    bool completed = false;
    TheHost->StartRoutine(CoroutinePresets::LerpAction(
        0.3f, [&](float p) { reports.push_back(p); }, [&] { completed = true; }));
    StepFrames(1, 0.1f);
    // Disabling the host stops its routines. Only 1/3 and 2/3 were reported by then, and neither
    // the final 1.0 nor the completion callback may follow.
    TheHost->SetEnabled(false);
    StepFrames(5, 0.1f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_LT(reports.back(), 1.0f);
}

TEST_F(CoroutinePresetsTests, LerpsClampTheirProgressAndCompleteAtTheTarget)
{
    Prime(0.2f);
    Engine::Transform& t = HostObject->GetTransform();
    std::vector<float> xs;
    bool completed = false;
    // The starting call already moves 0.4 of the way, so x is 4 before any frame, then 8. The
    // third step would be 1.2 and is clamped, so x stops at 10 and doesn't overshoot.
    TheHost->StartRoutine(CoroutinePresets::LerpToPosition(t, {10, 0, 0}, 0.5f, [&] { completed = true; }));
    xs.push_back(t.Position().x);
    for (int i = 0; i < 3; ++i)
    {
        StepFrames(1, 0.2f);
        xs.push_back(t.Position().x);
    }
    EXPECT_NEAR(xs[0], 4.0f, 1e-4f);
    EXPECT_NEAR(xs[1], 8.0f, 1e-4f);
    // Compared exactly, because the end position must be the target itself and not a rounded sum.
    EXPECT_EQ(xs[2], 10.0f);
    EXPECT_EQ(xs[3], 10.0f);
    EXPECT_TRUE(completed);

    // A zero duration applies the target within the starting call, so no frame is needed before
    // the check.
    TheHost->StartRoutine(CoroutinePresets::LerpScale(t, {3, 3, 3}, 0.0f));
    EXPECT_EQ(t.LocalScale(), Vector3(3, 3, 3));
    TheHost->StartRoutine(CoroutinePresets::LerpToPositionLocal(t, {1, 2, 3}, 0.0f));
    EXPECT_EQ(t.LocalPosition(), Vector3(1, 2, 3));
}

TEST_F(CoroutinePresetsTests, CountersRoundAndTruncateAsTheGameDoes)
{
    Prime(0.25f);
    std::vector<int> smooth;
    // The raw values are 1.25, 2.5, 3.75 and 5, followed by the closing 5. They are rounded to the
    // nearest integer, and the tie at 2.5 goes to the even 2.
    TheHost->StartRoutine(CoroutinePresets::DoSmoothCount(0, 5, 1.0f, [&](int v) { smooth.push_back(v); }));
    StepFrames(5, 0.25f);
    EXPECT_EQ(smooth, (std::vector<int>{1, 2, 4, 5, 5})) << "2.5 rounds half to even";

    Prime(0.95f);
    std::vector<int> up;
    std::vector<int> down;
    // IntCounter truncates toward zero where DoSmoothCount rounds: 9.5 becomes 9 and -9.5 becomes
    // -9. The second step would pass the end and is clamped to it, and the closing call repeats
    // the end value.
    TheHost->StartRoutine(CoroutinePresets::IntCounter(0, 10, 1.0f, [&](int v) { up.push_back(v); }));
    TheHost->StartRoutine(CoroutinePresets::IntCounter(0, -10, 0, 20, 1.0f,
                                                       [&](int a, int b) {
                                                           down.insert(down.end(), {a, b});
                                                       }));
    StepFrames(3, 0.95f);
    EXPECT_EQ(up, (std::vector<int>{9, 10, 10}));
    EXPECT_EQ(down, (std::vector<int>{-9, 19, -10, 20, -10, 20}));

    std::vector<int64_t> longs;
    std::vector<float> floats;
    // 16777217 is 2^24 + 1, which a float can't hold, so the counter reports 16777216 even at its
    // end: values pass through float arithmetic.
    TheHost->StartRoutine(CoroutinePresets::LongCounter(0, 16777217, 0.0f, [&](int64_t v) { longs.push_back(v); }));
    TheHost->StartRoutine(CoroutinePresets::FloatCounter(1.0f, 2.0f, 0.0f, [&](float v) { floats.push_back(v); }));
    EXPECT_EQ(longs, (std::vector<int64_t>{16777216}));
    EXPECT_EQ(floats, (std::vector<float>{2.0f}));

    std::vector<int64_t> huge;
    // As a float the largest int64 rounds up to 2^63, one beyond the type's range, so it has to be
    // clamped before the conversion back.
    TheHost->StartRoutine(CoroutinePresets::LongCounter(0, std::numeric_limits<int64_t>::max(), 0.0f,
                                                        [&](int64_t v) { huge.push_back(v); }));
    EXPECT_EQ(huge, (std::vector<int64_t>{std::numeric_limits<int64_t>::max()})) << "clamped, never an undefined cast";
}

TEST(TimerFormatTests, CompositeFormats)
{
    // Placeholder 0 is hours, 1 minutes and 2 seconds, so each format picks its fields from the
    // same three arguments. Values outside the enum give an empty format.
    EXPECT_EQ(TimerFormatExtensions::GetStringFormat(TimerFormat::Minutes_Seconds), "{1:D2}:{2:D2}");
    EXPECT_EQ(TimerFormatExtensions::GetStringFormat(TimerFormat::Hours_Minutes), "{0:D2}:{1:D2}");
    EXPECT_EQ(TimerFormatExtensions::GetStringFormat(TimerFormat::Hours_Minutes_Seconds), "{0:D2}:{1:D2}:{2:D2}");
    EXPECT_EQ(TimerFormatExtensions::GetStringFormat(static_cast<TimerFormat>(3)), "");
    EXPECT_EQ(TimerFormatExtensions::GetStringFormat(static_cast<TimerFormat>(-1)), "");
}

TEST_F(CoroutinePresetsTests, TimersWriteOncePerSecondAndCompleteAfterTheLastSecond)
{
    struct Case
    {
        float Seconds;
        TimerFormat Format;
        std::vector<std::string> Texts;
        // Counted in 0.25 s frames; -1 marks timers too long to run out here, where only the first
        // text is compared.
        int CompletedAfterFrames;
    };
    // The timers count in whole-second steps and show the remaining time rounded down. 3.0 s takes
    // 12 frames and never shows 00:00, while 3.5 s shows 3, 2, 1, 0 and needs a fourth full
    // second, 16 frames. Larger units are dropped and not carried: 3903 s is 1 h 5 min 3 s and
    // reads 05:03, and 90000 s is 25 h and reads 01:00:00. Zero and negative times write nothing
    // and complete at once.
    for (const Case& c : std::vector<Case>{
             {3.0f, TimerFormat::Minutes_Seconds, {"00:03", "00:02", "00:01"}, 12},
             {3.5f, TimerFormat::Minutes_Seconds, {"00:03", "00:02", "00:01", "00:00"}, 16},
             {3903.0f, TimerFormat::Minutes_Seconds, {"05:03"}, -1},
             {90000.0f, TimerFormat::Hours_Minutes_Seconds, {"01:00:00"}, -1},
             {3660.0f, TimerFormat::Hours_Minutes, {"01:01"}, -1},
             {2.0f, static_cast<TimerFormat>(3), {"", ""}, 8},
             {0.0f, TimerFormat::Minutes_Seconds, {}, 0},
             {-4.0f, TimerFormat::Minutes_Seconds, {}, 0},
         })
    {
        GameObject& object = GameObject::Create("Label");
        auto& label = object.AddComponent<TestLabel>();
        int completedAt = -1;
        int frames = 0;
        TheHost->StartRoutine(
            CoroutinePresets::TextTimer<TestLabel>(label, c.Seconds, c.Format, [&] { completedAt = frames; }));
        int plain = -1;
        TheHost->StartRoutine(CoroutinePresets::Timer(c.Seconds, [&] { plain = frames; }));
        // Long timers get a single frame. The others run until they complete, with 20 frames as
        // the limit, above the longest expected 16.
        while (frames < 20 && (c.CompletedAfterFrames < 0 ? frames < 1 : completedAt < 0))
        {
            // Counted before the step, so a callback that fires during the step records that
            // step's number.
            ++frames;
            StepFrames(1, 0.25f);
        }
        if (c.CompletedAfterFrames < 0)
        {
            ASSERT_FALSE(label.Texts.empty());
            EXPECT_EQ(label.Texts.front(), c.Texts.front()) << c.Seconds;
            continue;
        }
        EXPECT_EQ(label.Texts, c.Texts) << c.Seconds;
        EXPECT_EQ(completedAt, c.CompletedAfterFrames) << c.Seconds;
        EXPECT_EQ(plain, c.CompletedAfterFrames) << c.Seconds;
    }
}

TEST_F(CoroutinePresetsTests, GlyTimerIsTheTextTimer)
{
    auto& label = HostObject->AddComponent<TestLabel>();
    bool done = false;
    TheHost->StartRoutine(
        CoroutinePresets::GLYTimer<TestLabel>(label, 1.5f, TimerFormat::Minutes_Seconds, [&] { done = true; }));
    // 1.5 s also takes two whole seconds, 8 frames, with the texts for 1.5 and 0.5 rounded down.
    StepFrames(8, 0.25f);
    EXPECT_EQ(label.Texts, (std::vector<std::string>{"00:01", "00:00"}));
    EXPECT_TRUE(done);
}

TEST_F(CoroutinePresetsTests, TextTimerCounterSignalsCompletionOnce)
{
    Prime(0.25f);
    auto& label = HostObject->AddComponent<TestLabel>();
    int completions = 0;
    // Counting from 3 to -2 in 1 s gives 1.75, 0.5, -0.75 and -2 at 0.25 s per frame. The first
    // two are written as 00:01 and 00:00; the values below zero write no text and signal
    // completion.
    TheHost->StartRoutine(CoroutinePresets::TextTimerCounter<TestLabel>(
        label, 3.0f, -2.0f, 1.0f, TimerFormat::Minutes_Seconds, [&] { ++completions; }));
    StepFrames(6, 0.25f);
    EXPECT_EQ(label.Texts, (std::vector<std::string>{"00:01", "00:00"}));
    EXPECT_EQ(completions, 1) << "values at or below zero and the end of the count signal only once";

    int counted = 0;
    // This count ends above zero, so here the completion comes from reaching the end of the
    // duration, again inside the starting call.
    TheHost->StartRoutine(CoroutinePresets::TextTimerCounter<TestLabel>(
        label, 90.0f, 60.0f, 0.0f, TimerFormat::Minutes_Seconds, [&] { ++counted; }));
    EXPECT_EQ(label.Texts.back(), "01:00");
    EXPECT_EQ(counted, 1);
}

TEST_F(CoroutinePresetsTests, MoveToPositionAndSmoothScale)
{
    Engine::Transform& t = HostObject->GetTransform();
    bool completed = false;
    TheHost->StartRoutine(CoroutinePresets::MoveToPosition(t, Vector3::Zero(), 5.0f, [&] { completed = true; }));
    EXPECT_TRUE(completed) << "already there: completes inside the starting call";

    Prime(0.5f);
    completed = false;
    // Speed 2 at 0.5 s per frame is 1 unit a step, the first of them taken in the starting call.
    // The target is reached on the second frame, but the completion callback comes one frame after
    // the arrival.
    TheHost->StartRoutine(CoroutinePresets::MoveToPosition(t, {3, 0, 0}, 2.0f, [&] { completed = true; }));
    EXPECT_EQ(t.Position(), Vector3(1, 0, 0));
    StepFrames(2, 0.5f);
    EXPECT_EQ(t.Position(), Vector3(3, 0, 0));
    EXPECT_FALSE(completed);
    StepFrames(1, 0.5f);
    EXPECT_TRUE(completed);

    // Here 1.0 is a rate and not a duration: x grows by 1.0 * 0.5 per step, from 1 to 1.5 to 2,
    // and then stops at the target.
    TheHost->StartRoutine(CoroutinePresets::SmoothScale(t, {2, 1, 1}, 1.0f));
    EXPECT_EQ(t.LocalScale(), Vector3(1.5f, 1, 1));
    StepFrames(3, 0.5f);
    EXPECT_EQ(t.LocalScale(), Vector3(2, 1, 1));
    // A negative step moves away from the target, so callers have to keep the sign right.
    EXPECT_EQ(CoroutinePresets::MoveToward({0, 0, 0}, {1, 0, 0}, -1.0f), Vector3(-1, 0, 0));
}

TEST_F(CoroutinePresetsTests, MoveToWaitsWhilePausedAndKeepsAnIdentityFacing)
{
    Prime(0.5f);
    Engine::Transform& t = HostObject->GetTransform();
    bool paused = true;
    auto handle = TheHost->StartRoutine(CoroutinePresets::MoveTo(t, {4, 0, 0}, 2.0f, 100.0f, [&] { return paused; }));
    // The pause condition is asked again as the routine runs; ten paused frames neither move the
    // object nor end the routine.
    StepFrames(10, 0.5f);
    EXPECT_EQ(t.Position(), Vector3::Zero());
    EXPECT_TRUE(handle.IsRunning());
    paused = false;
    // Four units at 1 unit per frame, with one spare frame for the routine to end.
    StepFrames(5, 0.5f);
    EXPECT_EQ(t.Position(), Vector3(4, 0, 0));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(t.Rotation(), Quaternion::LookRotation({1, 0, 0})) << "turned toward the move";

    t.SetRotation(Quaternion::Euler(0, 0, 45));
    // The direction from (4, 0, 0) to (4, 0, 3) is world forward, for which the look rotation is
    // the identity. That case is treated as having no facing to turn to, so the 45 degree roll set
    // above survives. One step could cover 5 units, yet the move ends exactly at 3.
    TheHost->StartRoutine(CoroutinePresets::MoveTo(t, {4, 0, 3}, 10.0f, 100.0f, [] { return false; }));
    StepFrames(2, 0.5f);
    EXPECT_EQ(t.Position(), Vector3(4, 0, 3));
    EXPECT_EQ(t.Rotation(), Quaternion::Euler(0, 0, 45)) << "a move along world forward keeps the rotation";
}

TEST_F(CoroutinePresetsTests, MovePathWalksPointsAddedMeanwhile)
{
    Prime(0.5f);
    Engine::Transform& t = HostObject->GetTransform();
    auto path = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{1, 0, 0}});
    auto handle = TheHost->StartRoutine(CoroutinePresets::MovePath(t, path, 2.0f, 1.0f));
    // Added after the start: the routine shares the vector with the caller and reads it as it
    // goes, so the new point is walked too.
    path->push_back({1, 0, 1});
    StepFrames(6, 0.5f);
    EXPECT_EQ(t.Position(), Vector3(1, 0, 1));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(CoroutinePresetsTests, WaitsDelaysAndPauses)
{
    Prime(0.25f);
    bool paused = false;
    auto wait = TheHost->StartRoutine(CoroutinePresets::WaitForSeconds(1.0f, [&] { return paused; }));
    StepFrames(2, 0.25f);
    // Paused time isn't counted. Two frames before the pause and two after it make 4 * 0.25 = 1.0
    // s, and the 2.5 s in between add nothing.
    paused = true;
    StepFrames(10, 0.25f);
    EXPECT_TRUE(wait.IsRunning());
    paused = false;
    StepFrames(1, 0.25f);
    EXPECT_TRUE(wait.IsRunning());
    StepFrames(1, 0.25f);
    EXPECT_FALSE(wait.IsRunning());
    // A wait of zero seconds ends within the starting call.
    EXPECT_FALSE(TheHost->StartRoutine(CoroutinePresets::WaitForSeconds(0.0f, [] { return false; })).IsRunning());

    bool acted = false;
    TheHost->StartRoutine(CoroutinePresets::DelayedAction(0.5f, [&] { acted = true; }));
    StepFrames(1, 0.25f);
    EXPECT_FALSE(acted);
    StepFrames(1, 0.25f);
    EXPECT_TRUE(acted);
    // Started with no action at all, which the preset has to accept.
    TheHost->StartRoutine(CoroutinePresets::DelayedAction(0.0f, {}));
}

TEST_F(CoroutinePresetsTests, FollowAndDelayedDisable)
{
    Prime(0.25f);
    GameObject& target = GameObject::Create("Target");
    GameObject& follower = GameObject::Create("Follower");
    auto& followerComponent = follower.AddComponent<Host>();
    auto follow = TheHost->StartRoutine(
        CoroutinePresets::FollowTransform(followerComponent, target.GetTransform(), 1.0f, {0, 1, 0}));
    // The follower takes the target's position plus the offset, so (5, 0, 0) becomes (5, 1, 0)
    // after one frame.
    target.GetTransform().SetPosition({5, 0, 0});
    StepFrames(1, 0.25f);
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(5, 1, 0));
    Engine::Object::Destroy(&target);
    StepFrames(2, 0.25f);
    EXPECT_FALSE(follow.IsRunning()) << "a destroyed target ends the follow without touching it";

    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", parent.GetTransform());
    auto& childComponent = child.AddComponent<Host>();
    // Only the parent is switched off, so the child is inactive in the hierarchy while its own
    // flag is still set. ActiveSelf reads that own flag, which shows that the preset cleared it
    // without waiting the 10 s.
    parent.SetActive(false);
    TheHost->StartRoutine(CoroutinePresets::DelayedDisableObject(childComponent, 10.0f));
    EXPECT_FALSE(child.ActiveSelf()) << "already inactive in the hierarchy: deactivated at once";

    auto& other = GameObject::Create("Other").AddComponent<Host>();
    // The routine runs on TheHost and not on the object it disables; half a second is two frames.
    TheHost->StartRoutine(CoroutinePresets::DelayedDisableObject(other, 0.5f));
    StepFrames(1, 0.25f);
    EXPECT_TRUE(other.GetGameObject().ActiveSelf());
    StepFrames(1, 0.25f);
    EXPECT_FALSE(other.GetGameObject().ActiveSelf());
}

using CoroutineRunnerTests = Testing::RuntimeFixture;

TEST_F(CoroutineRunnerTests, TheFirstRunnerRegistersAndADestroyedOneReadsAsAbsent)
{
    EXPECT_EQ(CoroutineRunner::Instance(), nullptr);
    // With no runner registered, the call logs one exception and returns a handle that isn't
    // running, so callers needn't catch anything.
    EXPECT_FALSE(CoroutineRunner::RunCoroutine(CoroutinePresets::Timer(1.0f, {})).IsRunning());
    EXPECT_EQ(Log->Count(Engine::LogLevel::Exception), 1u);

    GameObject& first = GameObject::Create("Runner");
    auto& runner = first.AddComponent<CoroutineRunner>();
    // A second runner is refused with a logged error, and the first stays registered.
    GameObject::Create("Second").AddComponent<CoroutineRunner>();
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Instance already exists!"));
    EXPECT_EQ(CoroutineRunner::Instance(), &runner);

    bool done = false;
    auto handle =
        CoroutineRunner::RunCoroutine([&] { return CoroutinePresets::DelayedAction(1.0f, [&] { done = true; }); });
    EXPECT_TRUE(handle.IsRunning());
    CoroutineRunner::EndCoroutine(handle);
    // Ending an empty handle must do nothing, so callers may end one that was never started.
    CoroutineRunner::EndCoroutine(Engine::RoutineHandle{});
    StepFrames(70);
    EXPECT_FALSE(done);

    Engine::Object::Destroy(&first);
    StepFrames(1);
    // The refused second runner doesn't move up when the first is destroyed; the place stays empty
    // until a new runner is created.
    EXPECT_EQ(CoroutineRunner::Instance(), nullptr);
    auto& replacement = GameObject::Create("Replacement").AddComponent<CoroutineRunner>();
    EXPECT_EQ(CoroutineRunner::Instance(), &replacement);
}
