/*
 * Plays small fights with real units and towers and checks movement, targeting, attacks, splash
 * and death. A test spawns units, steps frames of a fixed length and compares positions or health
 * with values worked out from the speed, the cooldown and the 0.2 s at which the attack clip lands
 * its blow. Units find each other through the static registry, so it is emptied before and after
 * each test, and creation order decides ties.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/Characters/CharacterOnDeathExplosion.h"
#include "FightKit.h"
#include "Support/RuntimeFixture.h"

using namespace Core::ActionStage;
using Testing::MakeMeta;
using Testing::MakeSkin;
using Testing::MakeUnit;

namespace
{
class CharacterTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Character::All().clear();
        AllyGoal = &Testing::MakeTower({20, 0, 0}, "Enemy tower");
        EnemyGoal = &Testing::MakeTower({-20, 0, 0}, "Ally tower");
    }
    void TearDown() override
    {
        Character::All().clear();
        RuntimeFixture::TearDown();
    }

    // An initialised unit; enemies stand still (speed 0) and deal no damage unless told otherwise.
    Character& Spawn(Team team, Engine::Vector3 position, ::Meta::UnitMeta meta, bool ignoreHits = false)
    {
        Testing::UnitParts parts = MakeUnit(position, Pauser, nullptr, ignoreHits);
        // Each side is given the tower it marches on: allies the one at x = 20, enemies the one at
        // x = -20.
        parts.Unit->Init(team, meta, team == Team::Allies ? *AllyGoal : *EnemyGoal, MakeSkin("unit"), 1.0f, 1.0f, 1.0f);
        return *parts.Unit;
    }

    // Speed 0 keeps it where the test puts it and damage 0 keeps its own attacks from changing any
    // health, so the expected numbers depend on the other units alone.
    Character& Dummy(Engine::Vector3 position, int health = 100, Team team = Team::Enemies)
    {
        auto meta = MakeMeta(0.0f, 0.1f, 1.0f, 0.0f, health);
        meta.MoveSpeed = 0.0f;
        return Spawn(team, position, meta);
    }

    // Shared by every unit spawned here, so one Pause call holds them all.
    std::shared_ptr<Testing::FakePauser> Pauser = std::make_shared<Testing::FakePauser>();
    Tower* AllyGoal = nullptr;
    Tower* EnemyGoal = nullptr;
};
} // namespace

TEST_F(CharacterTests, InitAppliesMultipliersMirrorsEnemiesAndRegisters)
{
    struct Case
    {
        float SpeedMlp;
        float ExpectedSpeed;
    };
    // The sign tells faster from slower: 1.1 is a tenth faster, -1.1 a tenth slower, giving 0.9.
    for (const Case& c : {Case{1.0f, 1.0f}, Case{1.1f, 1.1f}, Case{-1.1f, 0.9f}})
    {
        Testing::UnitParts parts = MakeUnit({}, Pauser);
        parts.Unit->Init(Team::Enemies, MakeMeta(1, 1), *EnemyGoal, MakeSkin("unit"), c.SpeedMlp, 1.2f, 1.0f);
        EXPECT_NEAR(parts.Unit->SpeedMultiplier(), c.ExpectedSpeed, 1e-6f);
        // The default health of 10 times the health multiplier of 1.2.
        EXPECT_FLOAT_EQ(parts.Unit->GetHealth()->Amount(), 12.0f);
        EXPECT_FLOAT_EQ(parts.Skeleton->GetTransform().LocalScale().x, -1.0f);
        EXPECT_EQ(parts.Skeleton->CurrentName(), "Show");
        EXPECT_EQ(Character::All().back().Get(), parts.Unit);
    }
}

TEST_F(CharacterTests, TargetsTheNearestOpponentInTheRadiusEarlierEntryWinningTies)
{
    auto meta = MakeMeta(0.0f, 0.5f);
    Character& hunter = Spawn(Team::Allies, {0, 0, 0}, meta);
    // Beyond the default radius of 4. The next two tie at distance 3, and the nearest unit of all,
    // at 1, is on the hunter's own side.
    Dummy({4.5f, 0, 0});
    Character& first = Dummy({0, 0, 3});
    Dummy({0, 0, -3});
    Dummy({1, 0, 0}, 100, Team::Allies);
    StepFrames(1, 0.05f);
    EXPECT_EQ(hunter.CurrentEnemy(), &first);
    EXPECT_TRUE(hunter.IsMoving());
    // One 0.05 s frame at speed 1 moves it 0.05 towards the enemy at z = 3, not along x to the
    // tower.
    EXPECT_NEAR(hunter.GetTransform().Position().z, 0.05f, 1e-5f);
}

TEST_F(CharacterTests, MarchesOnTheTowerWhenNobodyIsNoticedAndStandsStillWhilePaused)
{
    Character& walker = Spawn(Team::Allies, {0, 0, 0}, MakeMeta(1.0f, 0.5f));
    Dummy({4.5f, 0, 1});
    StepFrames(1, 0.05f);
    EXPECT_EQ(walker.CurrentEnemy(), nullptr) << "4.5 away is outside the default radius 4";
    EXPECT_NEAR(walker.GetTransform().Position().x, 0.05f, 1e-5f);
    Pauser->Pause(true);
    // Half a second that would add 0.5 to x if the pause did not hold the walk.
    StepFrames(10, 0.05f);
    EXPECT_NEAR(walker.GetTransform().Position().x, 0.05f, 1e-5f);
}

TEST_F(CharacterTests, AttacksAtOnceInRangeLandsOnTheEventAndWaitsTheCooldown)
{
    Character& attacker = Spawn(Team::Allies, {0, 0, 0}, MakeMeta(5.0f, 1.0f, 1.0f));
    // Raised by 0.5, it is about 1.12 away in space but exactly 1 on the ground, so it is in range
    // only because height is left out.
    Character& target = Dummy({1.0f, 0.5f, 0});
    StepFrames(1, 0.05f);
    EXPECT_TRUE(attacker.IsAttacking()) << "exactly the attack range away on the ground plane";
    EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 100.0f);
    // 0.35 s in total: the blow at 0.2 s has landed.
    StepFrames(6, 0.05f);
    EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 95.0f);
    EXPECT_FALSE(attacker.IsAttacking());
    // At 1.05 s the 1 s cooldown leaves no time for a second blow, which needs another 0.2 s of
    // wind-up. By 1.85 s exactly one more has landed.
    StepFrames(14, 0.05f);
    EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 95.0f);
    StepFrames(16, 0.05f);
    EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 90.0f);
}

TEST_F(CharacterTests, AHitDuringTheWindUpCancelsTheBlowUnlessHitsAreIgnoredWhileAttacking)
{
    for (bool ignoreHits : {false, true})
    {
        // The distant unit of the first pass is not destroyed, so clearing the registry is what
        // keeps it out of the second.
        Character::All().clear();
        Character& attacker = Spawn(Team::Allies, {0, 0, 10}, MakeMeta(5.0f, 1.0f, 1.0f), ignoreHits);
        Character& target = Dummy({0.5f, 0, 10});
        Character& other = Dummy({-30, 0, 30});
        // 0.1 s in, the swing has begun but its blow at 0.2 s has not landed, so the hit falls
        // into the wind-up.
        StepFrames(2, 0.05f);
        attacker.TakeDamage(&other, Damage(1.0f));
        StepFrames(8, 0.05f);
        EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), ignoreHits ? 95.0f : 100.0f) << ignoreHits;
        Engine::Object::DestroyImmediate(&attacker.GetGameObject());
        Engine::Object::DestroyImmediate(&target.GetGameObject());
    }
}

TEST_F(CharacterTests, MeleeSplashHitsOtherOpponentsAroundTheAttackerOnce)
{
    Spawn(Team::Allies, {0, 0, 0}, MakeMeta(5.0f, 1.0f, 1.0f, 2.0f));
    Character& target = Dummy({0.5f, 0, 0});
    Character& near = Dummy({0, 0, 1.5f});
    Character& far = Dummy({0, 0, -3});
    Character& friendly = Dummy({-1, 0, 0}, 100, Team::Allies);
    // 0.4 s holds a single blow. The target is also inside the splash radius of 2, so 95 instead
    // of 90 shows that it is not struck twice.
    StepFrames(8, 0.05f);
    EXPECT_FLOAT_EQ(target.GetHealth()->Amount(), 95.0f);
    EXPECT_FLOAT_EQ(near.GetHealth()->Amount(), 95.0f);
    EXPECT_FLOAT_EQ(far.GetHealth()->Amount(), 100.0f);
    EXPECT_FLOAT_EQ(friendly.GetHealth()->Amount(), 100.0f);
}

TEST_F(CharacterTests, DeathLeavesTheRegistryAtOnceAndTheObjectAfterASecond)
{
    Character& victim = Dummy({0, 0, 0}, 10);
    int died = 0;
    victim.Died().Add([&] { ++died; });
    // Can be asked whether the unit still exists after its object is destroyed, which the plain
    // reference cannot.
    Engine::Ref<Character> handle = victim;
    victim.TakeDamage(nullptr, Damage(10.0f));
    // Hits a unit that is already dead; Died must not be raised again.
    victim.TakeDamage(nullptr, Damage(10.0f));
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(Character::All().empty());
    // 0.75 s after death the object is still there; ten more frames make 1.25 s and it is gone.
    StepFrames(15, 0.05f);
    EXPECT_TRUE(handle.IsAlive());
    StepFrames(10, 0.05f);
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(CharacterTests, ChainedDeathExplosionsWalkASnapshotAndSpareTowersAndTheirOwnSide)
{
    AllyGoal->StartBattle(100.0f, 0.0f, Team::Enemies, {});
    auto attach = [](Character& unit, float damage, float radius)
    { unit.GetGameObject().AddComponent<CharacterOnDeathExplosion>().Setup(unit, damage, radius); };
    Character& bomb = Dummy({0, 0, 0}, 1);
    attach(bomb, 50.0f, 3.0f);
    Character& allyA = Dummy({1, 0, 0}, 10, Team::Allies);
    attach(allyA, 50.0f, 3.0f);
    Character& allyB = Dummy({0, 0, 1}, 10, Team::Allies);
    attach(allyB, 50.0f, 3.0f);
    // The bomb is on its own side and spares it. The blast that kills it is allyA's, 2 away;
    // allyB's misses at about 3.16 against a radius of 3.
    Character& enemyNear = Dummy({3, 0, 0}, 10);
    Character& enemyFar = Dummy({9, 0, 0}, 10);
    Character& allyFar = Dummy({-9, 0, 0}, 10, Team::Allies);

    // The whole chain runs inside this call: allies die and explode while the bomb's blast is
    // still going through its victims, so the registry shrinks during that walk.
    bomb.TakeDamage(nullptr, Damage(5.0f));
    EXPECT_TRUE(allyA.IsDead());
    EXPECT_TRUE(allyB.IsDead());
    EXPECT_TRUE(enemyNear.IsDead()) << "hit by an ally's explosion";
    EXPECT_FALSE(enemyFar.IsDead());
    EXPECT_FALSE(allyFar.IsDead());
    // Six units less the bomb, both near allies and the near enemy.
    ASSERT_EQ(Character::All().size(), 2u);
    EXPECT_FLOAT_EQ(AllyGoal->GetHealth()->Amount(), 100.0f);
}
