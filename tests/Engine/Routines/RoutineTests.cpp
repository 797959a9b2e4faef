/*
 * Runs coroutine routines on a component and steps frames by hand to pin down when each part
 * executes. The small routines append lines to a trace passed in by pointer, mostly stamped with
 * the current frame number, and the tests compare that trace with an exact list. A routine is made
 * first, then handed to StartRoutine on a host, and after that it moves on only as StepFrames
 * advances the runtime.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Routines/Routine.h"

using namespace Engine;

namespace
{
using Lines = std::vector<std::string>;

class Host : public Component
{
};

// Yields count times, so the end line comes count frames after the start: with count 2 from frame
// 0 it writes step0@0, step1@1 and end@2.
Routine Steps(Lines* trace, int count)
{
    for (int i = 0; i < count; ++i)
    {
        trace->push_back("step" + std::to_string(i) + "@" + std::to_string(Runtime::Instance().FrameCount()));
        co_yield Wait::Frame{};
    }
    trace->push_back("end@" + std::to_string(Runtime::Instance().FrameCount()));
}

Routine Outer(Lines* trace)
{
    trace->push_back("outer-start");
    // Yielding another routine suspends this one until the inner routine has ended.
    co_yield Steps(trace, 1);
    trace->push_back("outer-after@" + std::to_string(Runtime::Instance().FrameCount()));
}

Routine WaitSeconds(Lines* trace, float seconds)
{
    // Nothing is written before the wait, so an empty trace means it has not yet resumed.
    co_yield Wait::Seconds{seconds};
    trace->push_back("waited@" + std::to_string(Runtime::Instance().FrameCount()));
}

Routine Failing(Lines* trace)
{
    trace->push_back("before");
    // Moves the throw into a later frame, so it is raised while frames are stepped and not inside
    // StartRoutine.
    co_yield Wait::Frame{};
    throw std::runtime_error("routine failed");
}

class RoutineTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        HostObject = &GameObject::Create("Host");
        TheHost = &HostObject->AddComponent<Host>();
    }
    GameObject* HostObject = nullptr;
    Host* TheHost = nullptr;
    Lines Trace;
};
} // namespace

TEST_F(RoutineTests, FirstStepRunsInsideTheStartCallThenOneStepPerFrame)
{
    auto routine = Steps(&Trace, 2);
    EXPECT_TRUE(Trace.empty()) << "making a routine runs nothing";
    auto handle = TheHost->StartRoutine(std::move(routine));
    EXPECT_EQ(Trace, (Lines{"step0@0"}));
    StepFrames(1);
    EXPECT_EQ(Trace, (Lines{"step0@0", "step1@1"}));
    StepFrames(1);
    EXPECT_EQ(Trace, (Lines{"step0@0", "step1@1", "end@2"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTests, ARoutineStartedDuringAFrameTakesItsNextStepInTheNextFrame)
{
    struct Starter : Component
    {
        Lines* Out = nullptr;
        void Update() override
        {
            // Out is still null until the test sets it after AddComponent. The frame check makes
            // the start happen once, in the first of the two stepped frames.
            if (Out && Runtime::Instance().FrameCount() == 1)
            {
                StartRoutine(Steps(Out, 2));
            }
        }
    };
    auto& starter = HostObject->AddComponent<Starter>();
    starter.Out = &Trace;
    StepFrames(2);
    // No step1@1 here: the frame that starts a routine from Update does not also advance it.
    EXPECT_EQ(Trace, (Lines{"step0@1", "step1@2"}));
}

TEST_F(RoutineTests, NestedRoutineStartsAtOnceAndTheOuterGoesOnInTheFrameItEnds)
{
    TheHost->StartRoutine(Outer(&Trace));
    EXPECT_EQ(Trace, (Lines{"outer-start", "step0@0"}));
    StepFrames(1);
    EXPECT_EQ(Trace, (Lines{"outer-start", "step0@0", "end@1", "outer-after@1"}));
}

TEST_F(RoutineTests, StopsWithoutEndWhenTheHostIsDisabledDeactivatedOrDestroyed)
{
    enum class How
    {
        Disable,
        Deactivate,
        Destroy,
        StopHandle
    };
    for (How how : {How::Disable, How::Deactivate, How::Destroy, How::StopHandle})
    {
        auto& object = GameObject::Create("Other");
        auto& host = object.AddComponent<Host>();
        Lines trace;
        // Five steps are more than the three frames stepped below, so a routine that was not
        // stopped would still be writing.
        auto handle = host.StartRoutine(Steps(&trace, 5));
        switch (how)
        {
        case How::Disable:
            host.SetEnabled(false);
            break;
        case How::Deactivate:
            object.SetActive(false);
            break;
        case How::Destroy:
            Object::DestroyImmediate(&object);
            break;
        case How::StopHandle:
            host.StopRoutine(handle);
            break;
        }
        StepFrames(3);
        // The frame count runs on across the passes, so the start frame is found by going back the
        // three stepped frames: 0 in the first pass, 3 in the second. A missing end line shows the
        // routine was dropped, not run to its end.
        EXPECT_EQ(trace, (Lines{"step0@" + std::to_string(Runtime->FrameCount() - 3)})) << static_cast<int>(how);
        EXPECT_FALSE(handle.IsRunning());
    }
}

TEST_F(RoutineTests, ScaledWaitResumesWhenEnoughScaledTimeHasPassed)
{
    TheHost->StartRoutine(WaitSeconds(&Trace, 0.1f));
    // The scale is set after the wait began and still applies to it. Each 0.05 s frame then counts
    // as 0.025 s, so three frames give 0.075 s and the fourth reaches 0.1 s.
    Runtime->SetTimeScale(0.5f);
    StepFrames(3, 0.05f);
    EXPECT_TRUE(Trace.empty());
    StepFrames(1, 0.05f);
    EXPECT_EQ(Trace, (Lines{"waited@4"}));
}

TEST_F(RoutineTests, AnExceptionIsLoggedAndEndsOnlyThatRoutine)
{
    Lines other;
    TheHost->StartRoutine(Failing(&Trace));
    auto survivor = TheHost->StartRoutine(Steps(&other, 3));
    StepFrames(1);
    EXPECT_TRUE(Log->Contains(LogLevel::Exception, "routine failed"));
    EXPECT_TRUE(survivor.IsRunning());
    StepFrames(2);
    // step0 at the start, then step1, step2 and end over three frames: four lines, so the other
    // routine lost no frame to the exception.
    EXPECT_EQ(other.size(), 4u);
}

TEST_F(RoutineTests, StartingOnAnInactiveHostIsRefused)
{
    HostObject->SetActive(false);
    auto handle = TheHost->StartRoutine(Steps(&Trace, 1));
    EXPECT_FALSE(handle.IsRunning());
    // Refusal comes before the first step, which would otherwise have run inside the start call.
    EXPECT_TRUE(Trace.empty());
    EXPECT_EQ(Log->Count(LogLevel::Error), 1u);
}
