/*
 * Compares the registry's nearest-opponent search with a plain walk over every entry. In the
 * seeded fight each unit is paired with a probe that runs both searches mid-frame and predicts the
 * unit's target; once the frame is over, the test compares that prediction with the target the
 * unit holds. The remaining tests cover extreme points and radii, a change of team, and movement
 * within a frame. The registry and the probe counters are static, so the fixture resets them
 * around each test.
 */
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "FightKit.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/Component.h"

using namespace Core::ActionStage;

namespace
{
// Targeting as a walk over every registered unit: the nearest alive opponent within the radius, the earlier entry
// on equal distances. The registry's lanes must always give the same unit.
Character* NearestByWalkingEveryUnit(Team team, Engine::Vector3 position, float radius)
{
    // Working with squares decides the odd radii: -4 acts like 4, 2e19 overflows float to infinity
    // and accepts every finite distance, and NaN fails each comparison and finds nobody.
    const float radiusSquared = radius * radius;
    Character* best = nullptr;
    float bestDistance = radiusSquared;
    for (const auto& entry : Character::All())
    {
        // An entry can outlive its unit, in which case Get gives null.
        Character* other = entry.Get();
        if (other == nullptr || !other->IsAlive() || other->Team() == team)
        {
            continue;
        }
        const float distance = (other->GetTransform().Position() - position).SqrMagnitude();
        // The radius is inclusive while the tie rule is strict. Without the null check a unit
        // exactly on the edge would be lost: with radius 3 and distance 3, 9 <= 9 holds but 9 < 9
        // does not.
        if (distance <= radiusSquared && (best == nullptr || distance < bestDistance))
        {
            best = other;
            bestDistance = distance;
        }
    }
    return best;
}

// Runs just before its unit's own update (it is enabled first): it asks the registry what the unit is about to ask,
// with the fight as it stands mid-frame, checks the answer against the walk over every unit, and notes the target
// the unit must hold after its update.
class TargetProbe : public Engine::Component
{
public:
    // The radius must be the one given to the unit, or the prediction is wrong. The generator is
    // kept by pointer, so all probes draw from the fixture's single sequence and it has to outlive
    // their updates.
    void Watch(Character& unit, float radius, std::mt19937& random)
    {
        _unit = unit;
        _radius = radius;
        _random = &random;
    }
    [[nodiscard]] Character* Unit() const { return _unit.Get(); }
    [[nodiscard]] bool HasExpectation() const { return _hasExpectation; }
    // Meaningful only while HasExpectation is true, and only until units are moved or destroyed
    // after the frame. Null is a valid expectation: nobody within reach.
    [[nodiscard]] Character* Expected() const { return _expected; }
    static inline int Queries = 0;
    static inline int Found = 0;

protected:
    void Update() override
    {
        // Cleared first, so a unit that is dead or gone leaves no prediction from an earlier frame
        // behind.
        _hasExpectation = false;
        Character* unit = _unit.Get();
        if (unit == nullptr || !unit->IsAlive())
        {
            return;
        }
        const Engine::Vector3 position = unit->GetTransform().Position();
        Character* reference = NearestByWalkingEveryUnit(unit->Team(), position, _radius);
        // A failed ASSERT returns from Update here, leaving no expectation, so one wrong answer is
        // not reported again as a wrong target.
        ASSERT_EQ(Character::All().NearestOpponent(unit->Team(), position, _radius), reference);
        ++Queries;
        Found += reference != nullptr ? 1 : 0;
        // Also a point off the unit, with a radius of its own.
        const Engine::Vector3 elsewhere = position + Engine::Vector3{Offset(), 0.0f, Offset()};
        // Gives 1 to 7 in half steps.
        const float radius = 1.0f + static_cast<float>(std::uniform_int_distribution<int>(0, 12)(*_random)) * 0.5f;
        ASSERT_EQ(Character::All().NearestOpponent(unit->Team(), elsewhere, radius),
                  NearestByWalkingEveryUnit(unit->Team(), elsewhere, radius));
        Character* current = unit->CurrentEnemy();
        // A unit stays with its current enemy while that one is alive and in reach, even if
        // another is nearer. With radius 4, an enemy held at distance 3 is kept when a newcomer
        // stands at 1; the search result counts only once the held one is lost.
        const bool keeps = current != nullptr && current->IsAlive() &&
                           (current->GetTransform().Position() - position).SqrMagnitude() <= _radius * _radius;
        _expected = keeps ? current : reference;
        _hasExpectation = true;
    }

private:
    float Offset() { return static_cast<float>(std::uniform_int_distribution<int>(-8, 8)(*_random)) * 0.5f; }

    Engine::Ref<Character> _unit;
    float _radius = Character::kDefaultDetectionRadius;
    std::mt19937* _random = nullptr;
    bool _hasExpectation = false;
    Character* _expected = nullptr;
};

class CharacterRegistryTests : public Testing::RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Character::All().clear();
        // Allies march towards +x and enemies towards -x. At 60 the goals lie well outside the -15
        // to 15 span in which units are spawned.
        AllyGoal = &Testing::MakeTower({60, 0, 0}, "Enemy tower");
        EnemyGoal = &Testing::MakeTower({-60, 0, 0}, "Ally tower");
        TargetProbe::Queries = 0;
        TargetProbe::Found = 0;
    }
    void TearDown() override
    {
        Character::All().clear();
        RuntimeFixture::TearDown();
    }

    // On a half-unit grid, so that equal distances (ties) are common.
    float GridValue(int from, int to)
    {
        // The bounds count half units: GridValue(4, 12) gives 2 to 6.
        return static_cast<float>(std::uniform_int_distribution<int>(from, to)(Random)) * 0.5f;
    }

    Character& SpawnRandomUnit()
    {
        const Team team = std::bernoulli_distribution(0.5)(Random) ? Team::Allies : Team::Enemies;
        // Most on the lane line, as the fight spawns them, a few beside it or raised.
        const bool aside = std::bernoulli_distribution(0.2)(Random);
        const Engine::Vector3 position{GridValue(-30, 30), aside ? GridValue(0, 1) : 0.0f,
                                       aside ? GridValue(-6, 6) : 0.0f};
        // Created before the unit, because the probe has to update ahead of it. Having its own
        // object also lets the probe survive its unit, after which Unit() gives null.
        auto& probeObject = Engine::GameObject::Create("Probe");
        auto& probe = probeObject.AddComponent<TargetProbe>();
        Testing::UnitParts parts = Testing::MakeUnit(position, Pauser);
        const float radius = GridValue(4, 12);
        parts.Unit->SetEnemyDetectionRadius(radius);
        // Damage 0.5 to 3, range 0.5 to 1.5 and health 3 to 13, weak enough for units to die
        // within the 5 s of the fight.
        Meta::UnitMeta meta =
            Testing::MakeMeta(GridValue(1, 6), GridValue(1, 3), 0.5f, 0.0f, 3 + static_cast<int>(GridValue(0, 20)));
        meta.MoveSpeed = GridValue(0, 8);
        const float speedMlp = std::array{1.0f, 1.1f, -1.1f}[std::uniform_int_distribution<size_t>(0, 2)(Random)];
        parts.Unit->Init(team, meta, team == Team::Allies ? *AllyGoal : *EnemyGoal, Testing::MakeSkin("unit"), speedMlp,
                         1.0f, 1.0f);
        probe.Watch(*parts.Unit, radius, Random);
        Probes.push_back(&probe);
        return *parts.Unit;
    }

    // The fixed seed repeats the same sequence of draws, so a failing frame can be reached again.
    std::mt19937 Random{20240611u};
    std::shared_ptr<Testing::FakePauser> Pauser = std::make_shared<Testing::FakePauser>();
    Tower* AllyGoal = nullptr;
    Tower* EnemyGoal = nullptr;
    std::vector<TargetProbe*> Probes;
};
} // namespace

TEST_F(CharacterRegistryTests, ASeededFightTargetsAsAWalkOverEveryUnitWouldThroughSpawnsDeathsAndJumps)
{
    for (int i = 0; i < 120; ++i)
    {
        SpawnRandomUnit();
    }
    for (int frame = 0; frame < 150; ++frame)
    {
        StepFrames(1, 1.0f / 30.0f);
        for (TargetProbe* probe : Probes)
        {
            Character* unit = probe->Unit();
            if (unit != nullptr && probe->HasExpectation())
            {
                ASSERT_EQ(unit->CurrentEnemy(), probe->Expected()) << "frame " << frame;
            }
        }
        // Between frames: reinforcements, a unit put elsewhere, one taken off the field.
        if (frame % 5 == 0)
        {
            // Runs on frames 0, 5 and so on up to 145, which adds 30 units to the first 120.
            SpawnRandomUnit();
        }
        // Taken after the reinforcement, so the newcomer can be picked as well. The removal below
        // is the last use of this list, so no destroyed unit is ever drawn from it.
        const auto living = Character::All().Snapshot();
        if (frame % 7 == 3 && !living.empty())
        {
            Character* jumper = living[std::uniform_int_distribution<size_t>(0, living.size() - 1)(Random)].Get();
            jumper->GetTransform().SetPosition({GridValue(-30, 30), 0.0f, GridValue(-1, 1)});
        }
        if (frame % 11 == 5 && !living.empty())
        {
            Character* gone = living[std::uniform_int_distribution<size_t>(0, living.size() - 1)(Random)].Get();
            Engine::Object::DestroyImmediate(&gone->GetGameObject());
        }
    }
    // These floors keep the test from passing with nothing compared, for instance if the probes
    // stopped updating or the sides never met.
    EXPECT_GT(TargetProbe::Queries, 5000);
    EXPECT_GT(TargetProbe::Found, 1000) << "the fight must bring opponents within reach";
    // Of 150 spawned units at most 14 are removed by hand, which would leave 136. Fewer than 120
    // therefore needs at least 17 deaths in combat.
    EXPECT_LT(Character::All().size(), 120u) << "the fight must kill units";
}

TEST_F(CharacterRegistryTests, PointsAndRadiiOutsideTheLaneRulesFallBackToTheSameAnswer)
{
    // Registered before the enemies, so the second entry is the enemy at x = 3. The tie check at
    // the end relies on this order.
    Character& ally = *Testing::MakeUnit({0, 0, 0}, Pauser).Unit;
    ally.Init(Team::Allies, Testing::MakeMeta(0, 1), *AllyGoal, Testing::MakeSkin("unit"), 1, 1, 1);
    // Two spots tie at distance 3, one is raised by exactly 4, one is very far, one has no valid
    // x, and the last lies beside the lane at about 3.2, inside radius 4 but outside 3.
    std::vector<Engine::Vector3> spots{
        {3, 0, 0}, {-3, 0, 0}, {0, 4, 0}, {1e6f, 0, 0}, {std::numeric_limits<float>::quiet_NaN(), 0, 0}, {2, 0, 2.5f}};
    for (const Engine::Vector3& spot : spots)
    {
        Character& enemy = *Testing::MakeUnit(spot, Pauser).Unit;
        enemy.Init(Team::Enemies, Testing::MakeMeta(0, 1), *EnemyGoal, Testing::MakeSkin("unit"), 1, 1, 1);
    }
    const float infinity = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float radius : {0.0f, 3.0f, 4.0f, -4.0f, 2e19f, infinity, nan})
    {
        // The far point coincides with the far enemy, so even radius 0 finds it there (0 <= 0).
        // From a NaN point every distance is NaN and nobody qualifies.
        for (const Engine::Vector3& from : {Engine::Vector3{0, 0, 0}, Engine::Vector3{1e6f, 0, 0},
                                            Engine::Vector3{nan, 0, 0}, Engine::Vector3{infinity, 0, 0}})
        {
            EXPECT_EQ(Character::All().NearestOpponent(Team::Allies, from, radius),
                      NearestByWalkingEveryUnit(Team::Allies, from, radius))
                << radius << " from " << from.x;
        }
    }
    // Equal distances either side: the earlier entry, wherever the lane has it.
    EXPECT_EQ(Character::All().NearestOpponent(Team::Allies, {0, 0, 0}, 3.0f),
              std::next(Character::All().begin())->Get());
}

TEST_F(CharacterRegistryTests, AUnitInitialisedAgainUnderTheOtherTeamIsFoundAsTheOtherTeamAtOnce)
{
    Character& turncoat = *Testing::MakeUnit({1, 0, 0}, Pauser).Unit;
    turncoat.Init(Team::Allies, Testing::MakeMeta(0, 1), *AllyGoal, Testing::MakeSkin("unit"), 1, 1, 1);
    EXPECT_EQ(Character::All().NearestOpponent(Team::Allies, {0, 0, 0}, 4.0f), nullptr);
    // Initialised a second time with no frame in between: the queries right after must already see
    // the new team, and the stepped frame must not undo it.
    turncoat.Init(Team::Enemies, Testing::MakeMeta(0, 1), *EnemyGoal, Testing::MakeSkin("unit"), 1, 1, 1);
    EXPECT_EQ(Character::All().NearestOpponent(Team::Allies, {0, 0, 0}, 4.0f), &turncoat);
    EXPECT_EQ(Character::All().NearestOpponent(Team::Enemies, {0, 0, 0}, 4.0f), nullptr);
    StepFrames(1);
    EXPECT_EQ(Character::All().NearestOpponent(Team::Allies, {0, 0, 0}, 4.0f), &turncoat);
}

TEST_F(CharacterRegistryTests, AnOpponentThatStepsIntoTheRadiusEarlierInTheFrameIsTakenInThatFrame)
{
    // The enemy updates first and walks from just outside the ally's radius to inside it.
    Meta::UnitMeta fast = Testing::MakeMeta(0, 0.5f);
    // The enemy starts 0.05 outside the default radius of 4 and heads for -x, so at this speed a
    // short frame is enough to bring it inside.
    fast.MoveSpeed = 6.0f;
    Character& enemy = *Testing::MakeUnit({4.05f, 0, 0}, Pauser).Unit;
    enemy.Init(Team::Enemies, fast, *EnemyGoal, Testing::MakeSkin("unit"), 1, 1, 1);
    Meta::UnitMeta still = Testing::MakeMeta(0, 0.5f);
    // The ally stands still, so only the enemy's step can close the gap.
    still.MoveSpeed = 0.0f;
    Character& ally = *Testing::MakeUnit({0, 0, 0}, Pauser).Unit;
    ally.Init(Team::Allies, still, *AllyGoal, Testing::MakeSkin("unit"), 1, 1, 1);
    StepFrames(1);
    // Checks the premise first: if the enemy were still outside, the target check would say
    // nothing about update order.
    ASSERT_LT(enemy.GetTransform().Position().x, 4.0f);
    EXPECT_EQ(ally.CurrentEnemy(), &enemy);
}
