/*
 * Fires the four kinds of shot at units that stand still and checks their path, their hits and
 * when they disappear. Unit places a thrower or target, Shot builds the projectile, and Fire links
 * the two and returns a handle that shows whether the shot still exists. Frames of 0.05 s then
 * move it, and the result is read from the health left out of 100. Distances and speeds are chosen
 * so that each check falls just before or just after the expected moment.
 */
#include <memory>

#include <gtest/gtest.h>

#include "../ActionStage/FightKit.h"
#include "Core/Bullet/BoomerangBullet.h"
#include "Core/Bullet/Bullet.h"
#include "Core/Bullet/ParabolicBullet.h"
#include "Core/Bullet/PiercingBullet.h"
#include "Support/RuntimeFixture.h"

using namespace Core::ActionStage;
using namespace Core::Bullet;
using Testing::MakeMeta;
using Testing::MakeSkin;

namespace
{
class BulletTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Character::All().clear();
        // The goal is far from the shots, so the tower plays no part in the hits.
        Goal = &Testing::MakeTower({50, 0, 50});
    }
    void TearDown() override
    {
        Character::All().clear();
        RuntimeFixture::TearDown();
    }

    // A unit standing still; it never attacks (range 0, far-off goal).
    Character& Unit(Team team, Engine::Vector3 position, float range = 0.0f, float aoe = 0.0f)
    {
        // Damage 0 and health 100 are fixed, so health lost in these tests comes from shots or
        // direct hits. Range and splash are set per thrower, since the shot is given its thrower
        // in Init.
        auto meta = MakeMeta(0.0f, range, 1.0f, aoe, 100);
        meta.MoveSpeed = 0.0f;
        Testing::UnitParts parts = Testing::MakeUnit(position, Pauser);
        parts.Unit->Init(team, meta, *Goal, MakeSkin("unit"), 1.0f, 1.0f, 1.0f);
        parts.Unit->SetEnemyDetectionRadius(0.0f);
        return *parts.Unit;
    }

    // The trigger sphere is needed by shots that hit what they pass through. It is left out for
    // homing and arcing shots, which hit without it.
    template <class T> T& Shot(Engine::Vector3 position, float speed, bool trigger = false)
    {
        auto& object = Engine::GameObject::Create("Shot");
        object.GetTransform().SetPosition(position);
        if (trigger)
        {
            object.AddComponentWith<Engine::SphereCollider>(
                [](Engine::SphereCollider& c)
                {
                    c.SetRadius(0.1f);
                    c.SetIsTrigger(true);
                });
        }
        return object.AddComponentWith<T>(
            [&](T& shot)
            {
                shot.Construct(nullptr, Pauser);
                shot.SetSpeed(speed);
            });
    }

    // Init comes before SetTarget. The result is a handle, not a reference, because the shot
    // removes itself and the tests ask about it afterwards.
    template <class T> Engine::Ref<T> Fire(T& shot, Character& thrower, Character& target, float damage)
    {
        shot.Init(thrower);
        shot.SetTarget(&target, &thrower, Damage(damage));
        return Engine::Ref<T>(shot);
    }

    std::shared_ptr<Testing::FakePauser> Pauser = std::make_shared<Testing::FakePauser>();
    Tower* Goal = nullptr;
};
} // namespace

// At speed 10 the shot covers 0.5 per frame: 1.5 of the 2 units after 3 frames, and the target by
// the fifth. The bystander is 1 unit from the target, well inside the splash of 3, and must stay
// unhurt.
TEST_F(BulletTests, HomingShotHitsOnlyItsTargetEvenWithSplash)
{
    Character& thrower = Unit(Team::Allies, {0, 0, 0}, 5.0f, 3.0f);
    Character& target = Unit(Team::Enemies, {2, 0, 0});
    Character& bystander = Unit(Team::Enemies, {2, 0, 1});
    auto shot = Fire(Shot<Bullet>({0, 0, 0}, 10.0f), thrower, target, 7.0f);
    int before = 0;
    shot->BeforeHitted().Add([&] { ++before; });
    StepFrames(3, 0.05f);
    EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 100.0f);
    StepFrames(2, 0.05f);
    EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 93.0f);
    EXPECT_FLOAT_EQ(bystander.GetHealth()->Amount(), 100.0f);
    EXPECT_EQ(before, 1);
    // One more frame lets the removal of the shot take effect.
    StepFrames(1, 0.05f);
    EXPECT_FALSE(shot.IsAlive());
}

TEST_F(BulletTests, HomingShotAtATargetThatDiesInFlightIsRemovedWithoutDamage)
{
    Character& thrower = Unit(Team::Allies, {0, 0, 0});
    Character& target = Unit(Team::Enemies, {5, 0, 0});
    auto shot = Fire(Shot<Bullet>({0, 0, 0}, 1.0f), thrower, target, 7.0f);
    // At speed 1 the shot has gone 0.1 of 5 units when its target dies, so its removal can't come
    // from arriving.
    StepFrames(2, 0.05f);
    target.TakeDamage(nullptr, Damage(100.0f));
    StepFrames(2, 0.05f);
    EXPECT_FALSE(shot.IsAlive());
}

TEST_F(BulletTests, StraightShotsFaceWhereTheyFlyAndAHomingShotTurnsWhenItsTargetMoves)
{
    // Both sides are compared as unit vectors, so distance to the target does not matter.
    auto expectFacing = [](const Engine::Transform& shot, Engine::Vector3 direction)
    {
        const Engine::Vector3 forward = shot.Forward();
        const Engine::Vector3 expected = direction.Normalized();
        EXPECT_NEAR(forward.x, expected.x, 1e-4f);
        EXPECT_NEAR(forward.y, expected.y, 1e-4f);
        EXPECT_NEAR(forward.z, expected.z, 1e-4f);
    };
    Character& thrower = Unit(Team::Allies, {0, 0, 0});
    Character& target = Unit(Team::Enemies, {8, 0, 0});
    auto homing = Fire(Shot<Bullet>({0, 0, 0}, 1.0f), thrower, target, 1.0f);
    // Built without a trigger: this test looks at its direction, not at its hits.
    auto piercing = Fire(Shot<PiercingBullet>({0, 0, 0}, 1.0f), thrower, target, 1.0f);
    StepFrames(5, 0.05f);
    expectFacing(homing->GetTransform(), {1, 0, 0});
    expectFacing(piercing->GetTransform(), {1, 0, 0});
    // Moving the target to the side separates the two: the homing shot turns to the new place, the
    // piercing one keeps the direction it was fired in.
    target.GetTransform().SetPosition({3, 0, 4});
    StepFrames(3, 0.05f);
    expectFacing(homing->GetTransform(), Engine::Vector3{3, 0, 4} - homing->GetTransform().Position());
    expectFacing(piercing->GetTransform(), {1, 0, 0});
}

// Speed 2 gives a flight of 0.5 s, or 10 frames whatever the distance. After 5 the shot is at its
// top, the 10 paused frames do not count, after 9 it has not landed and after 11 it has. Without
// splash the target loses 5; with it the target is hit directly and by the splash, losing 10.
TEST_F(BulletTests, ArcLandsAfterOneOverSpeedSecondsAndItsSplashIncludesTheTarget)
{
    for (float aoe : {0.0f, 1.0f})
    {
        Character::All().clear();
        Character& thrower = Unit(Team::Allies, {0, 0, 20}, 5.0f, aoe);
        Character& target = Unit(Team::Enemies, {4, 0, 20});
        auto shot = Fire(Shot<ParabolicBullet>({0, 0, 20}, 2.0f), thrower, target, 5.0f);
        StepFrames(5, 0.05f);
        EXPECT_GT(shot->GetTransform().Position().y, 1.9f) << "the top of the arc at half the flight";
        Pauser->Pause(true);
        StepFrames(10, 0.05f);
        EXPECT_TRUE(shot.IsAlive()) << "a paused arc does not advance";
        Pauser->Pause(false);
        StepFrames(4, 0.05f);
        EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 100.0f);
        StepFrames(2, 0.05f);
        EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), aoe > 0.0f ? 90.0f : 95.0f) << aoe;
        // Removed at once, so the units of this pass are not in the way of the next, which uses
        // the same places.
        Engine::Object::DestroyImmediate(&thrower.GetGameObject());
        Engine::Object::DestroyImmediate(&target.GetGameObject());
    }
}

// At 0.25 per frame the shot is at 9.5 units after 38 frames and past 10 after 42. Target and the
// unit behind it lose 4 each. The ally at 8 is on the path but spared, and the enemy 3 units to
// the side is never touched.
TEST_F(BulletTests, PiercingShotFliesItsRangeHittingEveryOpponentItPasses)
{
    Character& thrower = Unit(Team::Allies, {0, 0, 0});
    Character& target = Unit(Team::Enemies, {3, 0, 0});
    Character& behind = Unit(Team::Enemies, {6, 0, 0});
    Character& friendly = Unit(Team::Allies, {8, 0, 0});
    Character& aside = Unit(Team::Enemies, {5, 0, 3});
    auto& shot = Shot<PiercingBullet>({0, 0, 0}, 5.0f, true);
    auto handle = Fire(shot, thrower, target, 4.0f);
    StepFrames(38, 0.05f);
    EXPECT_TRUE(handle.IsAlive());
    StepFrames(4, 0.05f);
    EXPECT_FALSE(handle.IsAlive()) << "10 units at 5 per second";
    EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 96.0f);
    EXPECT_FLOAT_EQ(behind.GetHealth()->Amount(), 96.0f);
    EXPECT_FLOAT_EQ(friendly.GetHealth()->Amount(), 100.0f);
    EXPECT_FLOAT_EQ(aside.GetHealth()->Amount(), 100.0f);
}

// With range 4 and speed 4 the way out takes 1 s, or 20 frames, so 21 frames are just past the
// turn and 25 more cover the way back. The target at 2 units is passed twice and loses 3 each
// time.
TEST_F(BulletTests, BoomerangHitsOnTheWayOutAndBackAndIsDroppedWhenItsThrowerDied)
{
    for (bool throwerDies : {false, true})
    {
        Character::All().clear();
        Character& thrower = Unit(Team::Allies, {0, 0, -20}, 4.0f);
        // The thrower may be gone by the end of the pass, so cleanup goes through this handle and
        // not the reference.
        Engine::Ref<Character> throwerHandle = thrower;
        Character& target = Unit(Team::Enemies, {2, 0, -20});
        auto& shot = Shot<BoomerangBullet>({0, 0, -20}, 4.0f, true);
        auto handle = Fire(shot, thrower, target, 3.0f);
        if (throwerDies)
        {
            // Killed after the throw: the way out still does its damage, leaving 97, but there is
            // nobody to return to.
            thrower.TakeDamage(nullptr, Damage(100.0f));
        }
        StepFrames(21, 0.05f);
        if (throwerDies)
        {
            EXPECT_FALSE(handle.IsAlive()) << "removed where it turned";
            EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 97.0f);
        }
        else
        {
            EXPECT_TRUE(handle.IsAlive());
            StepFrames(25, 0.05f);
            EXPECT_FALSE(handle.IsAlive());
            EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 94.0f) << "out and back";
        }
        Engine::Object::DestroyImmediate(&target.GetGameObject());
        if (Character* alive = throwerHandle.Get())
        {
            Engine::Object::DestroyImmediate(&alive->GetGameObject());
        }
    }
}
