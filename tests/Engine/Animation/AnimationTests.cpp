/*
 * Drives the Animation component frame by frame and checks the pose, the playing state and the
 * events it delivers. Most tests use the fixture's object, which carries a probe and two clips
 * that move x by 10 units per second, so an x position reads directly as clip time. StepFrames
 * advances the runtime by a fixed step, which makes the expected numbers exact up to float
 * rounding. The last tests change or destroy objects from inside an event, while the runtime is
 * still walking the animations.
 */
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/IAnimationEventReceiver.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Log/CaptureLogSink.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace
{
using namespace Engine;

// A 1 s clip moving x from 0 to 10, with an event at 0.5 s.
AnimationClipPtr Slide(const char* name = "Slide", AnimationWrapMode mode = AnimationWrapMode::Once)
{
    auto clip = std::make_shared<AnimationClip>(name);
    clip->AddCurve(AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 10.0f}});
    clip->AddEvent({0.5f, "OnHalfway"});
    clip->SetWrapMode(mode);
    return clip;
}

// Records each event it knows together with the x position at that moment, which shows whether the
// pose was applied before the call. It returns false for other names, so an event such as "Nobody"
// still counts as having no receiver although this component sits on the object.
struct EventProbe : Component, IAnimationEventReceiver
{
    std::vector<std::string> Calls;
    std::vector<float> Positions;
    bool ReceiveAnimationEvent(const AnimationEvent& event) override
    {
        if (event.FunctionName != "OnHalfway" && event.FunctionName != "OnStart")
        {
            return false;
        }
        Calls.push_back(event.FunctionName);
        Positions.push_back(GetTransform().LocalPosition().x);
        return true;
    }
};

class AnimationTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        object = &GameObject::Create("Animated");
        probe = &object->AddComponent<EventProbe>();
        animation = &object->AddComponent<Animation>();
        // Adding clips neither starts one nor chooses a default, so each test begins with nothing
        // playing.
        animation->AddClip(Slide());
        animation->AddClip(Slide("Other"));
    }
    float X() const { return object->GetTransform().LocalPosition().x; }

    GameObject* object = nullptr;
    EventProbe* probe = nullptr;
    Animation* animation = nullptr;
};

// Four frames of 0.1 s give x = 4. At half time scale two more frames add only 0.1 s, giving x =
// 5. The last ten frames would reach 1.5 s, so the clip stops at its end and leaves x at 10.
TEST_F(AnimationTests, PlayAdvancesByScaledTimeAndStopsAtTheEndPose)
{
    ASSERT_TRUE(animation->Play("Slide"));
    EXPECT_TRUE(animation->IsPlaying("Slide"));
    StepFrames(4, 0.1f);
    EXPECT_NEAR(X(), 4.0f, 1e-4f);
    Runtime->SetTimeScale(0.5f);
    StepFrames(2, 0.1f);
    EXPECT_NEAR(X(), 5.0f, 1e-4f);
    Runtime->SetTimeScale(1.0f);
    StepFrames(10, 0.1f);
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
    EXPECT_FALSE(animation->IsPlaying());
}

TEST_F(AnimationTests, PlayRestartsAPlayingClipAndStopsTheOthers)
{
    animation->Play("Slide");
    StepFrames(5, 0.1f);
    animation->Play("Other");
    EXPECT_FALSE(animation->IsPlaying("Slide"));
    // Starting another clip also puts the stopped one's time back to zero, not just its playing
    // flag.
    EXPECT_EQ(animation->GetState("Slide")->Time(), 0.0f);
    StepFrames(3, 0.1f);
    // "Other" is already at 0.3 s here. Playing it again restarts it, so the one frame that
    // follows gives x = 1 and not 4.
    animation->Play("Other");
    EXPECT_EQ(animation->GetState("Other")->Time(), 0.0f);
    StepFrames(1, 0.1f);
    EXPECT_NEAR(X(), 1.0f, 1e-4f);
}

TEST_F(AnimationTests, DefaultClipPlaysOnPlayAndWhenEnabled)
{
    // Play without a name needs a default clip; without one it returns false and logs an error.
    EXPECT_FALSE(animation->Play());
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "Animation on 'Animated' has no default clip to play"));
    animation->SetDefaultClip("Other");
    EXPECT_EQ(animation->DefaultClip()->Name(), "Other");
    ASSERT_TRUE(animation->Play());
    EXPECT_TRUE(animation->IsPlaying("Other"));

    animation->Stop();
    // The clip was stopped by hand, yet switching the object off and on starts the default clip
    // again from the enable step.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(animation->IsPlaying("Other")) << "plays automatically on enable";
}

TEST_F(AnimationTests, UnknownClipIsAnErrorAndChangesNothing)
{
    // A failed Play must not stop what is already running, so "Slide" is started first and checked
    // afterwards.
    animation->Play("Slide");
    EXPECT_FALSE(animation->Play("Missing"));
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "Animation clip 'Missing' not found on 'Animated'"));
    EXPECT_TRUE(animation->IsPlaying("Slide"));
    EXPECT_EQ(animation->GetClip("Missing"), nullptr);
    EXPECT_EQ(animation->GetState("Missing"), nullptr);
}

TEST_F(AnimationTests, StopRewindAndSampleShowTheChosenFrame)
{
    animation->Play("Slide");
    StepFrames(6, 0.1f);
    // The end frame: play, jump to the length, sample, stop.
    animation->GetState("Slide")->SetTime(1.0f);
    // Sample writes the pose for the current time at once, without waiting for a frame: 1.0 s
    // gives x = 10, and the Stop after it leaves that pose in place.
    animation->Sample();
    animation->Stop();
    EXPECT_NEAR(X(), 10.0f, 1e-4f);
    EXPECT_FALSE(animation->IsPlaying());
    // The first frame: stop, rewind, sample.
    animation->Stop();
    animation->Rewind();
    animation->Sample();
    EXPECT_NEAR(X(), 0.0f, 1e-4f);
    StepFrames(3);
    EXPECT_NEAR(X(), 0.0f, 1e-4f) << "a stopped clip does not move";

    animation->Play("Slide");
    StepFrames(3, 0.1f);
    // Rewinding a playing clip by name resets its time but does not stop it.
    animation->Rewind("Slide");
    EXPECT_EQ(animation->GetState("Slide")->Time(), 0.0f);
    EXPECT_TRUE(animation->IsPlaying("Slide"));
}

TEST_F(AnimationTests, StateSpeedAndDisablingAreHonoured)
{
    animation->Play("Slide");
    // At speed 2 two frames of 0.1 s advance the clip by 0.4 s, so x = 4. Disabling the state then
    // freezes it there while frames go on.
    animation->GetState("Slide")->SetSpeed(2.0f);
    StepFrames(2, 0.1f);
    EXPECT_NEAR(X(), 4.0f, 1e-4f);
    animation->GetState("Slide")->SetEnabled(false);
    StepFrames(2, 0.1f);
    EXPECT_NEAR(X(), 4.0f, 1e-4f);
}

// Four frames reach 0.4 s, short of the event; the fifth reaches 0.5 s and fires it. Ten more
// frames run past the end of the clip and must not fire it again.
TEST_F(AnimationTests, EventFiresOnceAtItsTimeOnTheSameObject)
{
    animation->Play("Slide");
    StepFrames(4, 0.1f);
    EXPECT_TRUE(probe->Calls.empty());
    StepFrames(1, 0.1f);
    ASSERT_EQ(probe->Calls, (std::vector<std::string>{"OnHalfway"}));
    EXPECT_NEAR(probe->Positions[0], 5.0f, 1e-4f) << "the pose at the event's time is applied first";
    StepFrames(10, 0.1f);
    EXPECT_EQ(probe->Calls.size(), 1u);
}

TEST_F(AnimationTests, LoopingClipFiresItsEventsEveryLoopIncludingTimeZero)
{
    auto clip = std::make_shared<AnimationClip>("Loop");
    clip->AddCurve(AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 10.0f}});
    clip->AddEvent({0.0f, "OnStart"});
    clip->AddEvent({0.5f, "OnHalfway"});
    clip->SetWrapMode(AnimationWrapMode::Loop);
    animation->AddClip(clip);
    animation->Play("Loop");
    // 24 frames make 2.4 s, which is two full loops and 0.4 s of a third. "OnStart" falls at 0, 1
    // and 2 s and "OnHalfway" at 0.5 and 1.5 s, hence five calls, and x ends at 4.
    StepFrames(24, 0.1f);
    EXPECT_EQ(probe->Calls, (std::vector<std::string>{"OnStart", "OnHalfway", "OnStart", "OnHalfway", "OnStart"}));
    EXPECT_TRUE(animation->IsPlaying("Loop"));
    EXPECT_NEAR(X(), 4.0f, 1e-3f);
}

TEST_F(AnimationTests, EventWithoutReceiverIsLogged)
{
    auto clip = std::make_shared<AnimationClip>("Lonely");
    clip->AddEvent({0.1f, "Nobody"});
    // The clip has no curves, and its length is set past the event at 0.1 s so that the event does
    // not sit on the very end.
    clip->SetLength(0.2f);
    animation->AddClip(clip);
    animation->Play("Lonely");
    StepFrames(3, 0.1f);
    EXPECT_TRUE(
        Log->Contains(LogLevel::Error, "AnimationEvent 'Nobody' of clip 'Lonely' has no receiver on 'Animated'"));
}

TEST_F(AnimationTests, ClipsDriveChildrenScaleRotationColourAndActive)
{
    auto& child = GameObject::Create("Child", object->GetTransform());
    auto& renderer = child.AddComponent<SpriteRenderer>();
    auto& hidden = GameObject::Create("Hidden", child.GetTransform());
    hidden.SetActive(false);
    auto clip = std::make_shared<AnimationClip>("Show");
    // Curve paths are relative to the animated object, with child names joined by slashes; curves
    // added without a path act on the object itself.
    clip->AddCurve("Child", AnimatedProperty::ScaleX, {{0.0f, 0.0f}, {1.0f, 2.0f}});
    clip->AddCurve("Child", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {1.0f, 90.0f}});
    clip->AddCurve("Child", AnimatedProperty::Alpha, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    clip->AddCurve("Child", AnimatedProperty::ColorR, {{0.0f, 1.0f}, {1.0f, 0.0f}});
    // The two zero keys keep the value flat up to 0.5 s, so the child is still hidden at the
    // sampled time and turns on by the key at 0.6 s.
    clip->AddCurve("Child/Hidden", AnimatedProperty::Active, {{0.0f, 0.0f}, {0.5f, 0.0f}, {0.6f, 1.0f}});
    animation->AddClip(clip);
    animation->GetState("Show")->SetTime(0.5f);
    animation->Play("Show");
    // Play starts a clip from its beginning, so a time set before it cannot be relied on and is
    // set again here. At 0.5 s the curves are halfway: scale 1, 45 degrees, alpha and red 0.5.
    animation->GetState("Show")->SetTime(0.5f);
    animation->Sample();
    EXPECT_NEAR(child.GetTransform().LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(child.GetTransform().LocalEulerAngles().z, 45.0f, 1e-3f);
    EXPECT_NEAR(renderer.GetColor().a, 0.5f, 1e-4f);
    EXPECT_NEAR(renderer.GetColor().r, 0.5f, 1e-4f);
    EXPECT_FALSE(hidden.ActiveSelf());
    // Two frames move the clip from 0.5 s to 0.7 s, past the key that activates the child.
    StepFrames(2, 0.1f);
    EXPECT_TRUE(hidden.ActiveSelf());
}

// The event at 0.9 s outlasts the last key at 0.75 s, so it decides the length until SetLength
// overrides both.
TEST_F(AnimationTests, ClipLengthComesFromKeysAndEventsUnlessSet)
{
    auto clip = std::make_shared<AnimationClip>("c");
    EXPECT_EQ(clip->Length(), 0.0f);
    clip->AddCurve(AnimatedProperty::PositionY, {{0.0f, 0.0f}, {0.75f, 1.0f}});
    clip->AddEvent({0.9f, "OnHalfway"});
    EXPECT_FLOAT_EQ(clip->Length(), 0.9f);
    clip->SetLength(2.0f);
    EXPECT_FLOAT_EQ(clip->Length(), 2.0f);
}

// The fixture's animation was created first and takes its turn first, so its event at 0.5 s, in
// the fifth frame, changes the other three before their turns. The destroyed one must be skipped,
// the toggled one must still move in that frame, and the one enabled during the walk must wait
// until the next.
TEST_F(AnimationTests, AnEventMayDestroyTurnOffAndOnOrWakeTheAnimationsAfterIt)
{
    auto make = [](const char* name) -> Animation&
    {
        auto clip = std::make_shared<AnimationClip>(name);
        clip->AddCurve(AnimatedProperty::PositionX, {{0.0f, 0.0f}, {1.0f, 10.0f}});
        auto& anim = GameObject::Create(name).AddComponent<Animation>();
        anim.SetPlayAutomatically(false);
        anim.AddClip(clip);
        anim.Play(name);
        return anim;
    };
    auto x = [](const Animation& anim) { return anim.GetTransform().LocalPosition().x; };
    Animation& doomed = make("Doomed");
    Animation& toggled = make("Toggled");
    Animation& woken = make("Woken");
    woken.SetEnabled(false);
    struct Meddler : Component, IAnimationEventReceiver
    {
        std::function<void()> Act;
        bool ReceiveAnimationEvent(const AnimationEvent& /*event*/) override
        {
            // The action is moved out before it runs, so a second event finds nothing left to do
            // and the member can go away during the call.
            if (auto act = std::exchange(Act, nullptr))
            {
                act();
            }
            return true;
        }
    };
    // The plain reference dangles once the action has destroyed the object; the Ref can still be
    // asked whether its target exists.
    Ref<Animation> doomedRef(doomed);
    object->AddComponent<Meddler>().Act = [&]
    {
        Object::DestroyImmediate(&doomed.GetGameObject());
        toggled.SetEnabled(false);
        toggled.SetEnabled(true);
        woken.SetEnabled(true);
    };
    animation->Play("Slide");
    StepFrames(5, 0.1f);
    ASSERT_EQ(probe->Calls, (std::vector<std::string>{"OnHalfway"}));
    EXPECT_FALSE(doomedRef);
    EXPECT_NEAR(x(toggled), 5.0f, 1e-4f) << "turned off and on again, it still moves in its turn";
    EXPECT_NEAR(x(woken), 0.0f, 1e-4f) << "enabled during the frame's walk, it waits for the next";
    StepFrames(1, 0.1f);
    // Its clip was started before it was disabled, so its first frame takes it from 0 to 0.1 s,
    // giving x = 1.
    EXPECT_NEAR(x(woken), 1.0f, 1e-4f);
    EXPECT_NEAR(x(toggled), 6.0f, 1e-4f);
}

// Both events are due in the same frame. Handling "A" destroys the object, its receiver and the
// animation that is delivering the events, so delivery has to end there without touching them for
// "B". The local references are dangling after the frames have run.
TEST_F(AnimationTests, DestroyingTheObjectFromAnEventStopsSafely)
{
    struct Destroyer : Component, IAnimationEventReceiver
    {
        bool ReceiveAnimationEvent(const AnimationEvent&) override
        {
            Object::DestroyImmediate(&GetGameObject());
            return true;
        }
    };
    auto& other = GameObject::Create("Doomed");
    other.AddComponent<Destroyer>();
    auto& anim = other.AddComponent<Animation>();
    auto clip = std::make_shared<AnimationClip>("Boom");
    clip->AddEvent({0.1f, "A"});
    clip->AddEvent({0.1f, "B"});
    anim.AddClip(clip);
    anim.Play("Boom");
    StepFrames(3, 0.1f);
    EXPECT_EQ(Runtime->FindObjectsOfType<Destroyer>().size(), 0u);
}
} // namespace
