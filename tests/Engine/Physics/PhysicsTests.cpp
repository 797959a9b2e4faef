/*
 * Places box and sphere colliders in a fresh runtime and checks raycasts, overlap queries and
 * trigger events against them. The queries answer at once from the current transforms, while
 * trigger events arrive only when a frame is stepped. Results are compared as lists of object
 * names, so both their content and their order are checked. The event tests write to one shared
 * list through a small listener component. The last test changes a box and its parents between
 * queries to see that its bounds keep up.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/ITriggerListener.h"
#include "engine/Physics/Physics.h"
#include "engine/Physics/SphereCollider.h"

namespace
{
using namespace Engine;

class PhysicsTests : public Testing::RuntimeFixture
{
protected:
    // The box is centred on the position, so the default size reaches half a unit to each side.
    // Callers reach the object and its transform through the returned collider.
    BoxCollider& AddBox(const char* name, Vector3 position, Vector3 size = {1, 1, 1})
    {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    SphereCollider& AddSphere(const char* name, Vector3 position, float radius = 0.5f)
    {
        auto& object = GameObject::Create(name);
        object.GetTransform().SetPosition(position);
        auto& sphere = object.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        return sphere;
    }
    // Keeps the order of the hits, so one comparison checks both which volumes were found and how
    // they were sorted.
    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits)
    {
        std::vector<std::string> names;
        for (const auto& hit : hits)
        {
            names.push_back(hit.collider->GetGameObject().Name());
        }
        return names;
    }
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders)
    {
        std::vector<std::string> names;
        for (const auto* c : colliders)
        {
            names.push_back(c->GetGameObject().Name());
        }
        return names;
    }
};

// The volumes are added out of order, so that sorting has something to do. Their near sides lie at
// 2.5 for the sphere (3 - 0.5), 5.5 for the middle box and 9.5 for the far one.
TEST_F(PhysicsTests, RaycastFindsTheNearestAndAllHitsComeSortedByDistance)
{
    AddBox("far", {0, 0, 10});
    AddSphere("near", {0, 0, 3});
    AddBox("middle", {0, 0, 6});
    AddBox("aside", {5, 0, 6});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "near");
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_EQ(hit.point, Vector3(0, 0, 2.5f));
    EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"near", "middle", "far"}));
    // The limit applies to where the ray enters: the middle box counts at 5.5 although it reaches
    // on to 6.5.
    EXPECT_EQ(Names(Physics::RaycastAll(ray, 6.0f)), (std::vector<std::string>{"near", "middle"}));
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, -1}), hit)) << "nothing behind the origin";
}

// Without a mask, layer 2 is left out; only kAllLayers brings it back. Disabled and inactive
// volumes stay out under every mask tried here.
TEST_F(PhysicsTests, RaycastSkipsDisabledInactiveAndMaskedVolumes)
{
    auto& disabled = AddBox("disabled", {0, 0, 2});
    disabled.SetEnabled(false);
    AddBox("inactive", {0, 0, 3}).GetGameObject().SetActive(false);
    AddBox("ignored", {0, 0, 4}).GetGameObject().SetLayer(2);
    AddBox("layer5", {0, 0, 5}).GetGameObject().SetLayer(5);
    AddBox("last", {0, 0, 8});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Names(Physics::RaycastAll(ray)), (std::vector<std::string>{"layer5", "last"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kInfinity, 1u << 0)), (std::vector<std::string>{"last"}));
    EXPECT_EQ(Names(Physics::RaycastAll(ray, Physics::kInfinity, Physics::kAllLayers)),
              (std::vector<std::string>{"ignored", "layer5", "last"}));
    // The next raycast sees the change without a frame being stepped.
    disabled.SetEnabled(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &disabled);
}

TEST_F(PhysicsTests, FlatBoxOnTheBoardIsHitFromAbove)
{
    // A gear's box lies on the x-z plane with no height; the camera looks down at it at an angle.
    auto& box = AddBox("gear", {2, 0, 1}, {1, 0, 1});
    // The gear covers z from 0.5 to 1.5, so a ray aimed at 1.2 hits and one at 1.6 misses. A box
    // with no height must still count as a surface.
    const Vector3 eye{2, 10, -9};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray(eye, Vector3(2, 0, 1.2f) - eye), hit));
    EXPECT_EQ(hit.collider, &box);
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 1.2f, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray(eye, Vector3(2, 0, 1.6f) - eye), hit)) << "just past the edge";
}

TEST_F(PhysicsTests, TurnedAndScaledVolumesAreHitWhereTheyStand)
{
    auto& box = AddBox("box", {0, 0, 5}, {1, 1, 1});
    box.GetTransform().SetLocalScale({1, 1, 4});
    box.GetTransform().SetEulerAngles({0, 90, 0}); // the long side now lies along x
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    ASSERT_TRUE(Physics::Raycast(Ray({1.9f, 0, 0}, {0, 0, 1}), hit));
    EXPECT_FALSE(Physics::Raycast(Ray({2.1f, 0, 0}, {0, 0, 1}), hit));

    auto& sphere = AddSphere("sphere", {0, 5, 0}, 0.5f);
    // A sphere stays a sphere under uneven scale: 0.5 times 3 gives a radius of 1.5, and 5 - 1.5 =
    // 3.5.
    sphere.GetTransform().SetLocalScale({1, 3, 1});
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 1, 0}), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f) << "radius follows the largest scale";
}

// The origin lies inside both the sphere and the first box, and neither may hide the box beyond
// them.
TEST_F(PhysicsTests, RayStartingInsideAVolumeDoesNotHitIt)
{
    AddSphere("around", {0, 0, 0}, 2.0f);
    AddBox("boxAround", {0, 0, 0}, {3, 3, 3});
    AddBox("beyond", {0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "beyond");
}

// Results come in the order the volumes were added, not by distance. The sphere at 3 with radius 1
// just meets the query's radius of 2, and merely touching counts. The box around everything counts
// too, although its surface is far from the query.
TEST_F(PhysicsTests, OverlapSphereReturnsTouchingVolumesInOrder)
{
    AddSphere("sphereTouching", {3, 0, 0}, 1.0f);
    AddBox("boxCorner", {2.2f, 2.2f, 0}, {1, 1, 1});
    AddBox("boxFar", {5, 0, 0});
    AddSphere("sphereInside", {0.5f, 0, 0}, 0.1f);
    AddBox("boxAround", {0, 0, 0}, {10, 10, 10}).GetGameObject().SetLayer(4);
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.0f)),
              (std::vector<std::string>{"sphereTouching", "sphereInside", "boxAround"}));
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.0f, ~(1u << 4))),
              (std::vector<std::string>{"sphereTouching", "sphereInside"}));
    // The nearest corner of boxCorner is (1.7, 1.7, 0), about 2.4 away: out of reach for a radius
    // of 2, within reach for 2.84. boxFar begins at 4.5 and stays out.
    EXPECT_EQ(Names(Physics::OverlapSphere({0, 0, 0}, 2.0f * 1.42f)).size(), 4u) << "reaches the box corner";
}

// Turned by 45 degrees, each unit box has bounds reaching about 0.71 from its centre, so bounds
// 1.3 apart on each axis overlap. Along the diagonal the centres are about 1.84 apart while the
// boxes reach only 0.5 each, so they are separate. At 0.6 the diagonal distance falls to 0.85 and
// they meet.
TEST_F(PhysicsTests, TurnedBoxesWhoseBoundsOverlapNeedNotTouch)
{
    auto& a = AddBox("a", {0, 0, 0});
    auto& b = AddBox("b", {1.3f, 1.3f, 0});
    a.GetTransform().SetEulerAngles({0, 0, 45});
    b.GetTransform().SetEulerAngles({0, 0, 45});
    EXPECT_TRUE(a.GetBounds().Intersects(b.GetBounds()));
    EXPECT_FALSE(Collider::Overlap(a, b));
    b.GetTransform().SetPosition({0.6f, 0.6f, 0});
    EXPECT_TRUE(Collider::Overlap(a, b));
}

// Writes each event as "own name, enter or exit, other name". Events must be set before a step
// that reports anything, because the handlers write through it.
struct TriggerLog : Component, ITriggerListener
{
    std::vector<std::string>* Events = nullptr;
    void OnTriggerEnter(Collider& other) override
    {
        Events->push_back(GetGameObject().Name() + " enter " + other.GetGameObject().Name());
    }
    void OnTriggerExit(Collider& other) override
    {
        Events->push_back(GetGameObject().Name() + " exit " + other.GetGameObject().Name());
    }
};

TEST_F(PhysicsTests, TriggersReportEnterAndExitOfMovingVolumesToBothSides)
{
    std::vector<std::string> events;
    auto& zone = AddBox("zone", {0, 0, 0}, {2, 2, 2});
    zone.SetIsTrigger(true);
    zone.GetGameObject().AddComponent<TriggerLog>().Events = &events;
    auto& bullet = AddSphere("bullet", {-5, 0, 0}, 0.25f);
    bullet.GetGameObject().AddComponent<TriggerLog>().Events = &events;
    AddBox("wall", {0, 0, 0}, {1, 1, 1}); // a solid volume standing inside the trigger

    // Gets the pair that overlaps from the start out of the way. Only the zone reports it, as the
    // wall has no listener. Neither volume has moved: standing inside is enough for an enter.
    StepFrames(1, 0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"zone enter wall"}));
    events.clear();

    // The zone reaches from -1 to 1 and the bullet has a radius of 0.25, so of the whole positions
    // it overlaps at -1, 0 and 1. It enters at -1, leaves at 2 and reports nothing while it stays
    // inside. It also passes through the solid wall, and that pair is silent.
    for (float x = -4.0f; x <= 4.0f; x += 1.0f)
    {
        bullet.GetTransform().SetPosition({x, 0, 0});
        StepFrames(1, 0.02f);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"zone enter bullet", "bullet enter zone", "zone exit bullet",
                                                "bullet exit zone"}));
}

// Two solid volumes may overlap without any event; at least one of a pair has to be a trigger.
TEST_F(PhysicsTests, SolidPairsReportNothingAndRemovedVolumesLeaveQuietly)
{
    std::vector<std::string> events;
    auto& a = AddSphere("a", {0, 0, 0}, 1.0f);
    a.GetGameObject().AddComponent<TriggerLog>().Events = &events;
    AddSphere("b", {0.5f, 0, 0}, 1.0f);
    StepFrames(2, 0.02f);
    EXPECT_TRUE(events.empty());

    auto& trigger = AddSphere("trigger", {0, 0, 0}, 1.0f);
    trigger.SetIsTrigger(true);
    StepFrames(1, 0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"a enter trigger"}));
    events.clear();
    // The destroyed trigger was still overlapping "a", yet "a" gets no exit. A listener that
    // counts its visitors cannot rely on an exit for each enter.
    Object::Destroy(&trigger.GetGameObject());
    StepFrames(3, 0.02f);
    EXPECT_TRUE(events.empty());

    auto& again = AddSphere("again", {0, 0, 0}, 1.0f);
    again.SetIsTrigger(true);
    StepFrames(1, 0.02f);
    // Switching off gives no exit either, but the pair is forgotten, so switching on again reports
    // a second enter.
    again.SetEnabled(false);
    StepFrames(1, 0.02f);
    again.SetEnabled(true);
    StepFrames(1, 0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"a enter again", "a enter again"})) << "re-enabled: a fresh enter";
}
// Event order must not depend on how the pairs happen to be found. Pairs are sorted by when their
// volumes came in, and within a pair the earlier volume is told first.
TEST_F(PhysicsTests, PairsThatBeginOrEndInOneStepReportInTheOrderTheirVolumesCameIn)
{
    using Events = std::vector<std::string>;
    Events events;
    // Adds the listener and hands the same collider back, so a volume can be created, logged and
    // configured in one expression.
    auto logged = [&](Collider& collider) -> Collider&
    {
        collider.GetGameObject().AddComponent<TriggerLog>().Events = &events;
        return collider;
    };
    // Created first but placed out of reach, so that it holds the first place in the order before
    // it takes part in any pair.
    auto& late = logged(AddSphere("late", {10, 0, 0}, 1.0f));
    auto& zoneA = logged(AddSphere("zoneA", {0, 0, 0}, 1.0f));
    zoneA.SetIsTrigger(true);
    logged(AddSphere("zoneB", {0.5f, 0, 0}, 1.0f)).SetIsTrigger(true);
    auto& solid = logged(AddBox("solid", {0, 0, 0}));
    StepFrames(1, 0.02f);
    EXPECT_EQ(events, (Events{"zoneA enter zoneB", "zoneB enter zoneA", "zoneA enter solid", "solid enter zoneA",
                              "zoneB enter solid", "solid enter zoneB"}));

    events.clear();
    // One volume arrives and another leaves within the same step. The exits are reported before
    // the enters, and late leads its pairs because it was created first, though it arrived last.
    late.GetTransform().SetPosition({0, 0, 0});
    solid.GetTransform().SetPosition({-10, 0, 0});
    StepFrames(1, 0.02f);
    EXPECT_EQ(events, (Events{"zoneA exit solid", "solid exit zoneA", "zoneB exit solid", "solid exit zoneB",
                              "late enter zoneA", "zoneA enter late", "late enter zoneB", "zoneB enter late"}))
        << "the ends first, then the beginnings";

    events.clear();
    // Switching off and on gives zoneA a new place at the end. Its pair with zoneB, which it led
    // before, is now led by zoneB. The pair of late and zoneB never ended and so reports nothing.
    zoneA.SetEnabled(false);
    StepFrames(1, 0.02f);
    EXPECT_TRUE(events.empty()) << "a volume switched off leaves quietly";
    zoneA.SetEnabled(true);
    StepFrames(1, 0.02f);
    EXPECT_EQ(events, (Events{"late enter zoneA", "zoneA enter late", "zoneB enter zoneA", "zoneA enter zoneB"}))
        << "switched on again it comes in last";
}

// The bounds are read before and after the changes, so a value kept from an earlier query would
// show up as a wrong result.
TEST_F(PhysicsTests, ABoxQueriedBeforeFollowsEveryChangeOfItselfAndItsParents)
{
    auto& root = GameObject::Create("root");
    auto& middle = GameObject::Create("middle", root.GetTransform());
    auto& box = AddBox("box", {0, 0, 0});
    box.GetGameObject().SetParent(&middle, false);
    const auto centre = [&] { return box.GetBounds().center; };
    EXPECT_EQ(centre(), Vector3(0, 0, 0));

    root.GetTransform().SetPosition({5, 0, 0});
    EXPECT_EQ(centre(), Vector3(5, 0, 0)) << "a grandparent moved";
    middle.GetTransform().SetLocalScale({2, 2, 2});
    EXPECT_EQ(box.GetBounds().Size(), Vector3(2, 2, 2)) << "a parent scaled";
    middle.GetTransform().SetLocalEulerAngles({0, 0, 45});
    // The box is 2 wide after its parent's scale, and a square turned by 45 degrees is as wide as
    // its diagonal, 2 times the root of 2.
    EXPECT_NEAR(box.GetBounds().Size().x, 2.0f * 1.41421356f, 1e-4f) << "a parent turned";
    box.SetSize({2, 2, 2});
    box.SetCenter({1, 0, 0});
    // Its own size of 2 times the parent's scale of 2 makes 4, again widened by the turn.
    EXPECT_NEAR(box.GetBounds().Size().x, 4.0f * 1.41421356f, 1e-4f) << "the box itself";
    auto& other = GameObject::Create("other");
    other.GetTransform().SetPosition({-10, 0, 0});
    // The false keeps the local placement. The scale and turn of the old parent are gone, and the
    // new parent's -10 plus the box's own centre offset of 1 gives -9.
    box.GetGameObject().SetParent(&other, false);
    EXPECT_EQ(centre(), Vector3(-9, 0, 0)) << "another parent";
    box.GetTransform().Translate({0, 3, 0});
    EXPECT_EQ(centre(), Vector3(-9, 3, 0));
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray({-9, 3, -10}, {0, 0, 1}), hit));
    // The box ends at x -8, exactly where the new one begins (-7.5 - 0.5). Faces that only meet
    // count as an overlap.
    EXPECT_TRUE(Collider::Overlap(box, AddBox("touching", {-7.5f, 3, 0})));
}

} // namespace
