/*
 * Records the lifecycle hooks of small components as lines of text and compares the whole trace
 * with the expected order. The fixture points g_trace at its own log, the hooks append to it
 * through Trace, and the tests clear it once the setup noise is no longer wanted. Creating,
 * enabling and attaching run their hooks straight away, while Start, the updates and deferred
 * destruction need StepFrames or Step. Further tests cover refs to destroyed objects, the order of
 * hierarchy walks and reparenting.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Async/Awaiters.h"
#include "engine/Async/Task.h"
#include "engine/Async/TaskCompletionSource.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

using namespace Engine;

namespace
{
// Null outside a running LifecycleTests test, in which case Trace drops its text.
std::vector<std::string>* g_trace = nullptr;

void Trace(const std::string& text)
{
    if (g_trace)
    {
        g_trace->push_back(text);
    }
}

class Probe : public Component
{
public:
    explicit Probe(std::string tag = "p") : _tag(std::move(tag)) {}

    // The coroutine uses this and _tag after the wait, so the component's memory must last until
    // it finishes, even if the object is destroyed meanwhile. The task is taken by value so that
    // it lives in the coroutine's own frame.
    Task<void> WaitAndTouch(Task<void> wait)
    {
        co_await wait;
        // Runs on a destroyed object: its block is still alive.
        Trace(_tag + ".after-await alive=" + (IsAlive() ? "1" : "0"));
    }

protected:
    void Awake() override { Trace(_tag + ".Awake"); }
    void OnEnable() override { Trace(_tag + ".OnEnable"); }
    void Start() override { Trace(_tag + ".Start"); }
    void Update() override
    {
        if (_traceUpdates)
        {
            Trace(_tag + ".Update");
        }
    }
    void LateUpdate() override
    {
        if (_traceUpdates)
        {
            Trace(_tag + ".LateUpdate");
        }
    }
    void OnDisable() override { Trace(_tag + ".OnDisable"); }
    void OnDestroy() override { Trace(_tag + ".OnDestroy"); }

public:
    // Off by default, so tests about the other hooks do not get two extra lines a frame.
    bool _traceUpdates = false;

private:
    std::string _tag;
};

// Traces its Update and LateUpdate and, on its first Update, runs what it was given.
class Actor : public Component
{
public:
    explicit Actor(std::string tag) : _tag(std::move(tag)) {}
    std::function<void()> OnFirstUpdate;

protected:
    void Update() override
    {
        Trace(_tag + ".Update");
        // The exchange empties the member before the call, so the action runs once. It also moves
        // the callable into a local, which keeps it alive should the action replace the member or
        // destroy this component.
        if (auto act = std::exchange(OnFirstUpdate, nullptr))
        {
            act();
        }
    }
    void LateUpdate() override { Trace(_tag + ".LateUpdate"); }

private:
    std::string _tag;
};

// A class with only a late hook.
class LateOnly : public Component
{
protected:
    void LateUpdate() override { Trace("late.LateUpdate"); }
};

class LifecycleTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        g_trace = &TraceLog;
    }
    void TearDown() override
    {
        // Hooks that run while the runtime goes down can still write to the log. The pointer is
        // cleared afterwards because the log dies with the fixture.
        RuntimeFixture::TearDown();
        g_trace = nullptr;
    }
    std::vector<std::string> TraceLog;
};

using Lines = std::vector<std::string>;
} // namespace

TEST_F(LifecycleTests, HooksRunInOrderAndStartWaitsForTheFrame)
{
    auto& object = GameObject::Create("A");
    object.AddComponent<Probe>("a");
    // Awake and OnEnable have already run when AddComponent returns; only Start waits for a frame.
    EXPECT_EQ(TraceLog, (Lines{"a.Awake", "a.OnEnable"}));
    StepFrames(1);
    EXPECT_EQ(TraceLog, (Lines{"a.Awake", "a.OnEnable", "a.Start"}));
    TraceLog.clear();
    object.SetActive(false);
    object.SetActive(true);
    // Switching the object off and on takes effect at once and does not repeat Awake.
    EXPECT_EQ(TraceLog, (Lines{"a.OnDisable", "a.OnEnable"}));
}

TEST_F(LifecycleTests, DetachedTreeWakesOnlyWhenAttachedAndInactiveObjectsWaitForActivation)
{
    auto root = GameObject::CreateDetached("Root");
    root->AddComponent<Probe>("root");
    auto& child = GameObject::Create("Child", root->GetTransform());
    child.AddComponent<Probe>("child");
    child.SetActive(false);
    EXPECT_TRUE(TraceLog.empty());
    root->MoveToScene(*Scene);
    // Attaching the tree wakes only what is active. The child was switched off while detached, so
    // even its Awake waits for the activation below.
    EXPECT_EQ(TraceLog, (Lines{"root.Awake", "root.OnEnable"}));
    child.SetActive(true);
    EXPECT_EQ(TraceLog, (Lines{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST_F(LifecycleTests, AnObjectMadeUnderAChildFromTheParentsOnEnableWakesWithIt)
{
    // The builder runs in the parent's OnEnable, before the activation has reached the child.
    class Builder : public Component
    {
    public:
        Transform* Under = nullptr;

    protected:
        void OnEnable() override { GameObject::Create("Built", *Under).AddComponent<Probe>("built"); }
    };
    auto& parent = GameObject::Create("Parent");
    auto& child = GameObject::Create("Child", parent.GetTransform());
    parent.SetActive(false);
    // Added while the parent is inactive, so OnEnable does not run yet and there is time to set
    // Under, which it dereferences.
    parent.AddComponent<Builder>().Under = &child.GetTransform();
    parent.SetActive(true);
    ASSERT_EQ(child.Children().size(), 1u);
    EXPECT_TRUE(child.Children()[0]->ActiveInHierarchy());
    // Each hook appears once: the new object is not woken a second time when the activation walk
    // reaches its parent.
    EXPECT_EQ(TraceLog, (Lines{"built.Awake", "built.OnEnable"}));
}

TEST_F(LifecycleTests, FramePhasesRunInTheDocumentedOrder)
{
    auto& object = GameObject::Create("A");
    auto& probe = object.AddComponent<Probe>("a");
    probe._traceUpdates = true;
    for (auto phase : {FramePhase::Input, FramePhase::UiEvents, FramePhase::FixedStep, FramePhase::Routines,
                       FramePhase::Continuations, FramePhase::Animation, FramePhase::Render, FramePhase::EndOfFrame})
    {
        Runtime->AddPhaseHook(phase, [phase] { Trace("phase" + std::to_string(static_cast<int>(phase))); });
    }
    // Neither coroutine lambda captures anything. Captures live in the lambda object and not in
    // the coroutine's frame, so a coroutine that outlived its lambda would read dead memory.
    auto continuation = []() -> Task<void>
    {
        co_await NextFrame();
        Trace("continuation");
    };
    auto routine = []() -> Routine
    {
        for (;;)
        {
            co_yield Wait::Frame{};
            Trace("routine");
        }
    };
    probe.StartRoutine(routine());
    // Drops the Awake and OnEnable lines, so the trace holds a single frame.
    TraceLog.clear();
    auto task = continuation();
    Runtime->Step(0.02f);
    // A phase's hook runs after the phase's own work: "routine" comes before phase5 and
    // "continuation" before phase6. LateUpdate falls between the Animation and Render hooks. No
    // hook is added for the value 4, so that number does not appear.
    EXPECT_EQ(TraceLog, (Lines{"phase1", "phase2", "phase3", "a.Start", "a.Update", "routine", "phase5", "continuation",
                               "phase6", "phase7", "a.LateUpdate", "phase8", "phase9"}));
}

TEST_F(LifecycleTests, AFramesUpdatesGoToTheComponentsEnabledWhenEachPassBegan)
{
    auto& a = GameObject::Create("A").AddComponent<Actor>("a");
    auto& b = GameObject::Create("B").AddComponent<Actor>("b");
    auto& c = GameObject::Create("C").AddComponent<Actor>("c");
    GameObject::Create("L").AddComponent<LateOnly>();
    auto& d = GameObject::Create("D").AddComponent<Actor>("d");
    auto& e = GameObject::Create("E").AddComponent<Actor>("e");
    // This frame gets every Start out of the way, so a component missing from the traces below is
    // missing because of what the action did.
    StepFrames(1);
    e.SetEnabled(false);
    a.OnFirstUpdate = [&]
    {
        // Runs inside a's Update and changes the set of components while the pass is under way: b
        // goes off, c goes off and on, e comes on, d is destroyed on the spot and f is new.
        b.SetEnabled(false);
        c.SetEnabled(false);
        c.SetEnabled(true);
        e.SetEnabled(true);
        Object::DestroyImmediate(&d.GetGameObject());
        GameObject::Create("F").AddComponent<Actor>("f");
    };
    TraceLog.clear();
    StepFrames(1);
    // Only a gets an Update, although c was enabled when the pass began, since switching it off
    // cost it its place. On its return c joined the end of the order, which is why LateOnly,
    // created after it, now comes first.
    EXPECT_EQ(TraceLog, (Lines{"a.Update", "a.LateUpdate", "late.LateUpdate", "c.LateUpdate", "e.LateUpdate"}))
        << "one enabled again during Update waits for the next frame's Update, not for the late pass; a new one "
           "waits for its Start";
    TraceLog.clear();
    // Puts b behind f, although b was created second.
    b.SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(TraceLog, (Lines{"a.Update", "c.Update", "e.Update", "f.Update", "b.Update", "a.LateUpdate",
                               "late.LateUpdate", "c.LateUpdate", "e.LateUpdate", "f.LateUpdate", "b.LateUpdate"}))
        << "in the order they were last enabled";
}

TEST_F(LifecycleTests, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadEmptyAfterwards)
{
    auto& object = GameObject::Create("A");
    auto& probe = object.AddComponent<Probe>("a");
    Ref<GameObject> objectRef(object);
    Ref<Probe> probeRef(probe);
    StepFrames(1);
    TraceLog.clear();
    // Only marks the object. Until the frame ends, refs still reach it and queries still find its
    // probe.
    Object::Destroy(object);
    EXPECT_TRUE(objectRef.IsAlive()) << "still there until the end of the frame";
    EXPECT_TRUE(object.IsMarkedForDestroy());
    EXPECT_EQ(Runtime->FindObjectsOfType<Probe>().size(), 1u);
    StepFrames(1);
    EXPECT_EQ(TraceLog, (Lines{"a.OnDisable", "a.OnDestroy"}));
    // The refs were not reset by hand; they notice the death of their target themselves.
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(probeRef.Get(), nullptr);
    // Get gives null for a dead object, while the arrow throws and also logs an error, so code
    // that expects a target to vanish should test the ref or use Get.
    EXPECT_THROW(probeRef->Name(), DeadObjectError);
    EXPECT_TRUE(Log->Contains(LogLevel::Error, "The object you are trying to access has been destroyed."));
    EXPECT_TRUE(Runtime->FindObjectsOfType<Probe>().empty());
}

TEST_F(LifecycleTests, AMemberCoroutineFinishesSafelyAfterItsObjectWasDestroyed)
{
    TaskCompletionSource<> source;
    Ref<Probe> probeRef;
    {
        auto& object = GameObject::Create("A");
        auto& probe = object.AddComponent<Probe>("a");
        probeRef = probe;
        // The coroutine is suspended on the source's task when the object is destroyed. Forget
        // lets it go on without anyone holding its Task.
        probe.WaitAndTouch(source.GetTask()).Forget();
        Object::DestroyImmediate(&object);
    }
    EXPECT_FALSE(probeRef);
    TraceLog.clear();
    // Setting the result resumes the coroutine within this call, so the line is in the trace
    // without a frame step.
    source.SetResult();
    EXPECT_EQ(TraceLog, (Lines{"a.after-await alive=0"}));
}

TEST_F(LifecycleTests, DelayedDestroyWaitsForScaledTime)
{
    auto& object = GameObject::Create("A");
    Ref<GameObject> ref(object);
    // Two frames of 0.05 s make up the delay: after the first the object still exists, after the
    // second it is gone.
    Object::Destroy(object, 0.1f);
    StepFrames(1, 0.05f);
    EXPECT_TRUE(ref);
    StepFrames(1, 0.05f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTests, QueriesFindComponentsInHierarchyOrderIncludingInactiveWhenAsked)
{
    auto& root = GameObject::Create("Root");
    root.AddComponent<Probe>("r");
    auto& a = GameObject::Create("A", root.GetTransform());
    auto& a1 = GameObject::Create("A1", a.GetTransform());
    a1.AddComponent<Probe>("a1");
    auto& b = GameObject::Create("B", root.GetTransform());
    auto& bProbe = b.AddComponent<Probe>("b");
    b.SetActive(false);
    auto& persistent = GameObject::Create("Keep", Runtime->PersistentScene());
    auto& keepProbe = persistent.AddComponent<Probe>("keep");

    auto active = Runtime->FindObjectsOfType<Probe>();
    // The three are keep, r and a1; the probe on the inactive B is left out.
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[0], &keepProbe) << "the persistent scene comes first";
    auto all = Runtime->FindObjectsOfType<Probe>(true);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[3], &bProbe);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 3u);
    EXPECT_EQ(a1.GetComponentInParent<Probe>(), a1.GetComponent<Probe>());
    // The search starts at the object itself and then climbs: A1 finds its own probe, while A has
    // none and gets the root's.
    EXPECT_EQ(a.GetComponentInParent<Probe>(), root.GetComponent<Probe>());
}

TEST_F(LifecycleTests, TheWalkWithoutCopiesVisitsWhatTheCopyingWalkVisits)
{
    auto& root = GameObject::Create("Root");
    auto& a = GameObject::Create("A", root.GetTransform());
    GameObject::Create("A1", a.GetTransform());
    auto& b = GameObject::Create("B", root.GetTransform());
    GameObject::Create("B1", b.GetTransform());
    b.SetActive(false);
    GameObject::Create("C", root.GetTransform());
    GameObject::Create("Keep", Runtime->PersistentScene());
    GameObject::Create("Second");
    for (bool includeInactive : {false, true})
    {
        // A1 stops the walk in the middle. B1 lies under the inactive B, so it stops the walk only
        // when inactive objects are included; "none" matches nothing and lets the walk run to its
        // end.
        for (const std::string& stopAt : {std::string("A1"), std::string("B1"), std::string("none")})
        {
            std::vector<std::string> copying;
            std::vector<std::string> inPlace;
            auto visitInto = [&](std::vector<std::string>& names)
            {
                // Returning false ends the walk, after the stopping object's own name has been
                // noted. The visitor refers to the list and to stopAt, so it must not outlive this
                // round of the loop.
                return [&names, &stopAt](const GameObject& object)
                {
                    names.push_back(object.Name());
                    return object.Name() != stopAt;
                };
            };
            Runtime->ForEachObject(includeInactive, visitInto(copying));
            Runtime->ForEachObjectInPlace(includeInactive, visitInto(inPlace));
            EXPECT_EQ(inPlace, copying) << includeInactive << " " << stopAt;
            copying.clear();
            inPlace.clear();
            root.VisitSubtree(includeInactive, visitInto(copying));
            root.VisitSubtreeInPlace(includeInactive, visitInto(inPlace));
            EXPECT_EQ(inPlace, copying) << includeInactive << " " << stopAt;
        }
    }
    std::vector<std::string> all;
    Runtime->ForEachObjectInPlace(true,
                                  [&](const GameObject& object)
                                  {
                                      all.push_back(object.Name());
                                      return true;
                                  });
    // The comparisons above would pass if both walks were wrong in the same way, so the order is
    // also spelled out: the persistent scene first, then each parent before its children, in
    // sibling order.
    EXPECT_EQ(all, (std::vector<std::string>{"Keep", "Root", "A", "A1", "B", "B1", "C", "Second"}));
}

TEST_F(LifecycleTests, ReparentingKeepsTheWorldPoseWhenAsked)
{
    auto& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    parent.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    parent.GetTransform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    auto& child = GameObject::Create("Child");
    child.GetTransform().SetPosition({10.0f, 4.0f, 0.0f});
    child.GetTransform().SetParent(&parent.GetTransform(), true);
    EXPECT_EQ(child.GetTransform().Position(), Vector3(10.0f, 4.0f, 0.0f));
    // The child is (0, 4, 0) away from the parent. Undoing the 90 degree turn gives (4, 0, 0), and
    // dividing by the scale of 2 gives (2, 0, 0).
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(2.0f, 0.0f, 0.0f));
    auto& other = GameObject::Create("Other");
    other.GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    other.GetTransform().SetParent(&parent.GetTransform(), false);
    EXPECT_EQ(other.GetTransform().LocalPosition(), Vector3(1.0f, 0.0f, 0.0f));
    // Without keeping the world pose the local numbers stay and the object moves: (1, 0, 0) is
    // scaled to (2, 0, 0), turned to (0, 2, 0) and shifted by the parent's (10, 0, 0).
    EXPECT_EQ(other.GetTransform().Position(), Vector3(10.0f, 2.0f, 0.0f));
    // Other was attached second, at index 1, so this moves it ahead of Child.
    other.GetTransform().SetAsFirstSibling();
    EXPECT_EQ(&parent.GetTransform().GetChild(0), &other.GetTransform());
}
