/*
 * Runs small components through stepped frames and checks their effect on events, rotation, scale,
 * position and lifetime. Settings and event handlers are supplied in the callback given to
 * AddComponentWith, which runs before the component awakens, and StepFrames then advances time.
 * Life events are written as words into a trace that is compared as a whole, so a missing, extra
 * or misplaced event fails the test.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/MonoComponents/EditorOnlyObject.h"
#include "Hollin/Utils/MonoComponents/MonoEvents.h"
#include "Hollin/Utils/MonoComponents/Rotator.h"
#include "Hollin/Utils/MonoComponents/ScaleRandomizer.h"
#include "Hollin/Utils/MonoComponents/TransformPositionFollower.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Random/Random.h"

using namespace Hollin::Utils;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

namespace
{
using Lines = std::vector<std::string>;

// Refuses rotation through the overridable gate, so a test can show that the euler is still worked
// out while the transform stays put.
class StillRotator : public Rotator
{
protected:
    [[nodiscard]] bool CanRotate() const override { return false; }
};

// Subscribes one handler to each life event. The handlers hold the trace by reference, so it must
// outlive the component; the results of Add are dropped because nothing here unsubscribes.
void Record(MonoEvents& events, Lines& trace)
{
    (void)events.Awaken.Add([&] { trace.push_back("awaken"); });
    (void)events.EnabledEvent.Add([&] { trace.push_back("enabled"); });
    (void)events.Started.Add([&] { trace.push_back("started"); });
    (void)events.AfterFirstFrame.Add([&] { trace.push_back("after-first-frame"); });
    (void)events.Disabled.Add([&] { trace.push_back("disabled"); });
    (void)events.Destroyed.Add([&] { trace.push_back("destroyed"); });
}
} // namespace

class SmallBehavioursTests : public Testing::RuntimeFixture
{
protected:
    // Outlives the runtime, whose teardown still raises the disable and destroy events.
    Lines Trace;
};

TEST_F(SmallBehavioursTests, MonoEventsRaiseTheLifeEventsInOrder)
{
    Lines& trace = Trace;
    GameObject& object = GameObject::Create("Popup");
    // Subscribing inside the callback is what catches the first two events: both are already in
    // the trace when this call returns.
    object.AddComponentWith<MonoEvents>([&](MonoEvents& events) { Record(events, trace); });
    EXPECT_EQ(trace, (Lines{"awaken", "enabled"}));
    StepFrames(1);
    EXPECT_EQ(trace, (Lines{"awaken", "enabled", "started"}));
    // The after-first-frame event needs a second step, so the trace is checked after each step to
    // pin the frame in which an event is raised.
    StepFrames(1);
    EXPECT_EQ(trace, (Lines{"awaken", "enabled", "started", "after-first-frame"}));
    Engine::Object::Destroy(&object);
    StepFrames(1);
    EXPECT_EQ(trace, (Lines{"awaken", "enabled", "started", "after-first-frame", "disabled", "destroyed"}));
}

TEST_F(SmallBehavioursTests, MonoEventsDisabledWithinTheFirstFrameSkipAfterFirstFrame)
{
    Lines& trace = Trace;
    GameObject& object = GameObject::Create("Popup");
    auto& events = object.AddComponentWith<MonoEvents>([&](MonoEvents& e) { Record(e, trace); });
    StepFrames(1);
    // Switching off between the first and second frame cancels the pending after-first-frame
    // event, and switching on again does not bring it back, nor does it repeat started. Three more
    // steps therefore add nothing.
    events.SetEnabled(false);
    events.SetEnabled(true);
    StepFrames(3);
    EXPECT_EQ(trace, (Lines{"awaken", "enabled", "started", "disabled", "enabled"}));
}

TEST_F(SmallBehavioursTests, RotatorPicksASignAtEveryEnableUntilSettingsAreCopied)
{
    // A fixed seed makes the drawn signs repeatable, so the check that both signs occur cannot
    // fail by chance from run to run.
    Engine::Random::InitState(99);
    GameObject& object = GameObject::Create("Gear");
    auto& rotator = object.AddComponentWith<Rotator>([](Rotator& r) { r.SetEuler({0, 0, 90}); });
    std::set<float> signs;
    for (int i = 0; i < 40; ++i)
    {
        signs.insert(rotator.RuntimeEuler().z);
        // Going inactive and active again raises a new enable, which draws the sign afresh. The
        // first value read belongs to the enable at creation.
        object.SetActive(false);
        object.SetActive(true);
    }
    EXPECT_EQ(signs, (std::set<float>{-90.0f, 90.0f}));

    StepFrames(1, 0.5f);
    // The expected turn is built from the sign last drawn: half a second at 90 degrees per second
    // gives 45 or -45.
    float z = rotator.RuntimeEuler().z;
    EXPECT_EQ(object.GetTransform().LocalRotation(), Quaternion::Euler(0, 0, z * 0.5f));

    GameObject& twin = GameObject::Create("Twin");
    auto& copy = twin.AddComponent<Rotator>();
    // A copied euler already has its sign, so the enable below must not draw another. The twin
    // must also match the source's rotation although no frame has run since it was created.
    copy.CopyRotationSettings(rotator);
    twin.SetActive(false);
    twin.SetActive(true);
    EXPECT_EQ(copy.RuntimeEuler(), rotator.RuntimeEuler());
    EXPECT_EQ(twin.GetTransform().LocalRotation(), object.GetTransform().LocalRotation());

    // Clearing the flag must freeze the transform: two steps of half a second leave the rotation
    // as it was.
    rotator.IsEnabled = false;
    Quaternion before = object.GetTransform().LocalRotation();
    StepFrames(2, 0.5f);
    EXPECT_EQ(object.GetTransform().LocalRotation(), before);

    auto& still = GameObject::Create("Still").AddComponentWith<StillRotator>(
        [](Rotator& r)
        {
            r.SetEuler({0, 90, 0});
            r.SetRandomizeSign(false);
        });
    StepFrames(2, 0.5f);
    EXPECT_EQ(still.RuntimeEuler(), Vector3(0, 90, 0));
    EXPECT_EQ(still.GetTransform().LocalRotation(), Quaternion::Identity());
}

TEST_F(SmallBehavioursTests, ScaleFollowerAndEditorOnly)
{
    GameObject& object = GameObject::Create("Bush");
    object.GetTransform().SetLocalScale({2, 2, 2});
    // Equal ends take chance out of the result, which shows that the factor multiplies the
    // existing scale: 2 times 1.5 is 3.
    object.AddComponentWith<ScaleRandomizer>([](ScaleRandomizer& s) { s.SetScaleRange({1.5f, 1.5f}); });
    EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(3, 3, 3));

    GameObject& target = GameObject::Create("Target");
    GameObject& follower = GameObject::Create("Follower");
    follower.AddComponentWith<TransformPositionFollower>(
        [&](TransformPositionFollower& f)
        {
            f.SetTarget(target.GetTransform());
            f.SetOffset({0, 2, 0});
        });
    // The target moves after the follower is set up, so the new position must be picked up in the
    // step: (4, 0, 1) plus the offset (0, 2, 0) is (4, 2, 1).
    target.GetTransform().SetPosition({4, 0, 1});
    StepFrames(1);
    EXPECT_EQ(follower.GetTransform().Position(), Vector3(4, 2, 1));

    GameObject& editorOnly = GameObject::Create("Gizmo");
    editorOnly.AddComponent<EditorOnlyObject>();
    GameObject& kept = GameObject::Create("Kept");
    kept.AddComponentWith<EditorOnlyObject>([](EditorOnlyObject& e) { e.SetDestroyOnStart(false); });
    // The object is expected to be gone after the step, so its state is asked through a Ref taken
    // beforehand and not through the plain reference.
    Engine::Ref<GameObject> gizmo(editorOnly);
    StepFrames(1);
    EXPECT_FALSE(gizmo.IsAlive());
    EXPECT_TRUE(kept.IsAlive());
    EXPECT_EQ(EditorOnlyObject::kTag, "EditorOnly");
}
