/*
 * Plays short clips through the animation helpers while the fixture steps simulated frames, then
 * compares tasks, progress reports and sampled positions. SetUp gives every test one object with
 * an Animation holding two slide clips, so the object's x shows which moment of a clip was last
 * sampled. Most tests start a play, step a chosen number of frames and read the result, so frame
 * lengths are picked to make the arithmetic come out exactly. A clip that was not added to the
 * Animation serves as the failing input for the task and routine forms.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Animations/AnimationEventHandler.h"
#include "Hollin/Utils/Animations/AnimationExtensions.h"
#include "Hollin/Utils/Animations/AnimationPlayer.h"
#include "Hollin/Utils/Animations/ObjectWithAnimation.h"
#include "Hollin/Utils/Animations/SequencedAnimation.h"
#include "Support/RuntimeFixture.h"
#include "engine/Async/CancellationToken.h"
#include "engine/Async/Task.h"
#include "engine/Core/GameObject.h"

using namespace Hollin::Utils;
using Engine::AnimationClip;
using Engine::AnimationClipPtr;

namespace
{
// x from 0 to 10 over the clip's length.
AnimationClipPtr Slide(const std::string& name, float length)
{
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddCurve(Engine::AnimatedProperty::PositionX, {{0.0f, 0.0f}, {length, 10.0f}});
    clip->SetLength(length);
    return clip;
}

class AnimationExtensionsTests : public Testing::RuntimeFixture
{
protected:
    // The base SetUp has to run first, because creating objects and stepping frames both need its
    // runtime.
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Object = &Engine::GameObject::Create("Animated");
        Anim = &Object->AddComponent<Engine::Animation>();
        // With automatic play off, a clip runs only because a test started it, so the IsPlaying
        // checks say something about the helper.
        Anim->SetPlayAutomatically(false);
        // 0.5625 s is 562.5 ms, exactly halfway between two whole milliseconds, and a float holds
        // it exactly. The rounding test depends on that tie.
        Anim->AddClip(Slide("Open", 0.5625f));
        Anim->AddClip(Slide("Long", 1.0f));
        // The forms of RewindAndStop and PlayFromStart that take no clip act on this default.
        Anim->SetDefaultClip("Long");
    }
    // With the linear curve, x / 10 is the sampled share of the clip.
    [[nodiscard]] float X() const { return Object->GetTransform().LocalPosition().x; }

    Engine::GameObject* Object = nullptr;
    Engine::Animation* Anim = nullptr;
};
} // namespace

TEST_F(AnimationExtensionsTests, NameFormWaitsTheRoundedLengthInRealTime)
{
    // If the wait followed game time, a quarter speed would stretch it to about 2.25 s and the
    // task would still be pending at the end.
    Runtime->SetTimeScale(0.25f);
    Engine::Task<> play = AnimationExtensions::PlayAsync(*Anim, "Open");
    EXPECT_TRUE(Anim->IsPlaying("Open"));
    // Zero-length frames let waiting work run without adding frame time; the clock itself is moved
    // by Advance.
    StepFrames(1, 0.0f);
    // 562.5 ms rounds half to even: the wait ends after 562 ms, not 563 or 562.5.
    Runtime->Virtual()->Advance(0.5615);
    StepFrames(1, 0.0f);
    EXPECT_FALSE(play.IsCompleted());
    // The clock now stands at 0.5615 + 0.0006 = 0.5621 s, past 562 ms but short of 562.5 and 563,
    // so completion here leaves only the rounded-down length.
    Runtime->Virtual()->Advance(0.0006);
    StepFrames(1, 0.0f);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(play.IsFaulted());
}

TEST_F(AnimationExtensionsTests, NameFormCancelsAndMissingClipsFault)
{
    Engine::CancellationTokenSource source;
    Engine::Task<> play = AnimationExtensions::PlayAsync(*Anim, Anim->GetClip("Long"), source.Token());
    StepFrames(2);
    source.Cancel();
    // The task is canceled as soon as the token is, with no frame stepped in between.
    EXPECT_TRUE(play.IsCanceled());

    Engine::Task<> missing = AnimationExtensions::PlayAsync(*Anim, "Nope");
    // An unknown name comes back as a faulted task, not as an exception from the call, whereas
    // GetClipLength throws directly.
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW((void)AnimationExtensions::GetClipLength(*Anim, "Nope"), std::invalid_argument);
    EXPECT_FLOAT_EQ(AnimationExtensions::GetClipLength(*Anim, "Open"), 0.5625f);
}

TEST_F(AnimationExtensionsTests, SpeedFormReportsClampedProgressAndAFinalOne)
{
    std::vector<float> reports;
    Engine::Task<> play = AnimationExtensions::PlayAsync(*Anim, AnimationClipWithSpeed(Anim->GetClip("Long"), 2.0f),
                                                         [&](float p) { reports.push_back(p); });
    EXPECT_FLOAT_EQ(Anim->GetState("Long")->Speed(), 2.0f);
    // At double speed each 0.125 s frame adds 0.125 * 2 / 1.0 = 0.25 of progress. Four frames give
    // 0.25 to 1.0 and the closing 1.0 follows, which leaves the sixth frame without a report.
    // These fractions are exact in binary, so the vectors can be compared with ==.
    StepFrames(6, 0.125f);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(reports, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f}));

    Engine::CancellationTokenSource source;
    std::vector<float> cut;
    Engine::Task<> cancelled = AnimationExtensions::PlayAsync(
        *Anim, AnimationClipWithSpeed(Anim->GetClip("Long"), 1.0f), [&](float p) { cut.push_back(p); }, source.Token());
    StepFrames(2, 0.125f);
    // After two reports, cancelling stops the reporting and also suppresses the closing 1.0, so a
    // caller can't take 1.0 as a signal that is sure to come.
    source.Cancel();
    StepFrames(3, 0.125f);
    EXPECT_TRUE(cancelled.IsCompleted());
    EXPECT_FALSE(cancelled.IsCanceled()) << "the speed form ends quietly";
    EXPECT_EQ(cut, (std::vector<float>{0.125f, 0.25f}));
    EXPECT_TRUE(Anim->IsPlaying("Long")) << "the clip keeps playing";
}

TEST_F(AnimationExtensionsTests, ProgressFormReportsRawProgressWithoutAFinalOne)
{
    std::vector<float> reports;
    Engine::Task<> play =
        AnimationExtensions::PlayAsync(*Anim, Anim->GetClip("Long"), [&](float p) { reports.push_back(p); });
    // Progress goes 0.3, 0.6, 0.9, 1.2: the report that crosses the end is passed on unclamped,
    // and the fifth frame adds nothing.
    StepFrames(5, 0.3f);
    EXPECT_TRUE(play.IsCompleted());
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_GT(reports.back(), 1.0f);
}

TEST_F(AnimationExtensionsTests, InstantRewindsShowTheFirstOrLastFrame)
{
    // No frame is stepped in this test, so each helper has to sample the pose inside its own call;
    // a pose left for the next frame would still show the old x.
    AnimationExtensions::PlayToEndAndStop(*Anim, Anim->GetClip("Long"));
    EXPECT_FLOAT_EQ(X(), 10.0f);
    EXPECT_FALSE(Anim->IsPlaying());
    AnimationExtensions::RewindAndStop(*Anim);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    AnimationExtensions::PlayFromStart(*Anim);
    EXPECT_TRUE(Anim->IsPlaying("Long"));
}

TEST_F(AnimationExtensionsTests, PlayRoutineWaitsTheClipLength)
{
    auto& host = Object->AddComponent<AnimationPlayer>();
    auto handle = host.StartRoutine(AnimationExtensions::PlayRoutine(*Anim, Anim->GetClip("Long")));
    // Three frames make 0.75 s of the 1.0 s clip; the fourth reaches its end and finishes the
    // routine.
    StepFrames(3, 0.25f);
    EXPECT_TRUE(handle.IsRunning());
    StepFrames(1, 0.25f);
    EXPECT_FALSE(handle.IsRunning());
    // "Stranger" was never added to Anim. The failure surfaces inside StartRoutine as one logged
    // exception and a handle that isn't running, and nothing is thrown to the caller.
    auto failed = host.StartRoutine(AnimationExtensions::PlayRoutine(*Anim, Slide("Stranger", 1.0f)));
    EXPECT_FALSE(failed.IsRunning());
    EXPECT_EQ(Log->Count(Engine::LogLevel::Exception), 1u);
}

TEST_F(AnimationExtensionsTests, PlayerAndSequence)
{
    auto& player = Object->AddComponent<AnimationPlayer>();
    player.SetAnimation(*Anim);
    player.Play(Anim->GetClip("Open"));
    EXPECT_TRUE(Anim->IsPlaying("Open"));

    auto& sequence = Object->AddComponent<SequencedAnimation>();
    sequence.SetAnimation(*Anim);
    sequence.SetClips({Anim->GetClip("Long"), Anim->GetClip("Open")});
    sequence.Play();
    EXPECT_TRUE(Anim->IsPlaying("Long"));
    // Four frames of 0.25 s use up "Long", and the sequence moves on to its second clip.
    StepFrames(4, 0.25f);
    EXPECT_TRUE(Anim->IsPlaying("Open"));
    sequence.Play();
    EXPECT_TRUE(Anim->IsPlaying("Long")) << "a new Play starts over";
}

TEST_F(AnimationExtensionsTests, OpeningClearsItsFlagEvenWhenThePlayFails)
{
    auto& opening = Object->AddComponent<ObjectWithAnimation>();
    opening.SetAnimation(*Anim);
    opening.SetClip(Anim->GetClip("Open"));
    // Waiting with no opening in progress must return a finished task, or callers that wait
    // unconditionally would hang.
    Engine::Task<> done = opening.WaitForAnimationCompleted();
    EXPECT_TRUE(done.IsCompleted()) << "no opening running";

    Engine::Task<> show = opening.ShowOpening();
    // The flag is up as soon as ShowOpening returns, before any frame, so a wait begun right after
    // it really waits.
    EXPECT_TRUE(opening.IsOpening());
    Engine::Task<> wait = opening.WaitForAnimationCompleted();
    // "Open" needs about twelve frames of 0.05 s; the limit of 100 keeps a play that never ends
    // from looping forever. The extra frame afterwards gives the waiting task its turn to notice
    // the end.
    StepUntil([&] { return show.IsCompleted(); }, 100, 0.05f);
    StepFrames(1);
    EXPECT_FALSE(opening.IsOpening());
    EXPECT_TRUE(wait.IsCompleted());

    opening.SetClip(Slide("Stranger", 1.0f));
    Engine::Task<> failed = opening.ShowOpening();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_FALSE(opening.IsOpening()) << "a failed play must not leave waiters hanging";
    EXPECT_TRUE(opening.WaitForAnimationCompleted().IsCompleted());
}

TEST_F(AnimationExtensionsTests, EventHandlerRaisesTriggered)
{
    auto clip = std::make_shared<AnimationClip>("Attack");
    clip->SetLength(0.5f);
    // The event carries the name of the handler's Trigger method, which raises Triggered. The
    // handler sits on the same object as the Animation.
    clip->AddEvent({0.25f, "Trigger"});
    Anim->AddClip(clip);
    auto& handler = Object->AddComponent<AnimationEventHandler>();
    int triggered = 0;
    (void)handler.Triggered.Add([&] { ++triggered; });
    Anim->Play("Attack");
    // Four frames reach 0.4 s: the event at 0.25 s is crossed once, in the third frame, and the
    // clip's end at 0.5 s isn't reached.
    StepFrames(4, 0.1f);
    EXPECT_EQ(triggered, 1);
    handler.Trigger();
    EXPECT_EQ(triggered, 2);
}
