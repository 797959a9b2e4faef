// One frame of a wave fight: 60, 240 or 480 units targeting, walking and attacking, and 100 projectiles in flight.
// Every size plays the same first ten seconds of the fight (600 frames), so the sizes and runs compare alike;
// the cost per frame should grow about linearly with the units.
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/Characters/Character2DAnimations.h"
#include "Core/ActionStage/Characters/MeleeAttackStrategy.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/Bullet/Bullet.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/SphereCollider.h"

namespace
{
using namespace Core::ActionStage;

// Builds a skin in memory, so the fight needs no asset files. The clips have a name and a length,
// and just the attack clip carries an event, at 0.2 of its 0.4 seconds.
Core::Configs::CharacterSkin BenchSkin()
{
    auto data = std::make_shared<Engine::SkeletonData>();
    data->Animations = {{"Show", 0.2f, {}}, {"Walk", 0.5f, {}},  {"Idle", 0.5f, {}},
                        {"Hit", 0.2f, {}},  {"Death", 0.5f, {}}, {"Attack", 0.4f, {{0.2f, "Attack"}}}};
    Core::Configs::CharacterSkin skin;
    skin.Id = "bench";
    skin.Assets.push_back({data, "Attack"});
    return skin;
}

// Puts together a unit with its collider, a body child that holds the animation, and a melee
// strategy. The result has no team, target or skin until the caller runs Init on it.
Character& MakeUnit(Engine::Vector3 position)
{
    auto& root = Engine::GameObject::Create("Unit");
    root.GetTransform().SetPosition(position);
    auto& body = Engine::GameObject::Create("Body", root.GetTransform());
    root.AddComponentWith<Engine::SphereCollider>([](Engine::SphereCollider& c) { c.SetRadius(0.2f); });
    auto& skeleton = body.AddComponent<Engine::SkeletonAnimator>();
    auto& animations = body.AddComponentWith<Character2DAnimations>([&](Character2DAnimations& a)
                                                                    { a.SetSkeletonAnimation(skeleton); });
    auto& strategy = root.AddComponent<MeleeAttackStrategy>();
    auto& unit = root.AddComponentWith<Character>(
        [&](Character& c) { c.SetParts(body.GetTransform(), root.GetTransform(), animations, strategy); });
    // Unit and strategy refer to each other. The strategy must exist first to be passed to
    // SetParts, so its link back to the unit can be set only now.
    strategy.SetCharacter(unit);
    return unit;
}

void BM_FightFrame(benchmark::State& state)
{
    Engine::Log::SetConsoleEnabled(false);
    // The unit list is static and outlives a runtime. It is emptied here and again after the inner
    // block has destroyed the runtime, so one size doesn't count or target the units of another.
    Character::All().clear();
    {
        Engine::Runtime runtime;
        auto& scene = runtime.CreateScene("Bench");
        runtime.SetActiveScene(&scene);
        auto makeTower = [](Engine::Vector3 position)
        {
            auto& object = Engine::GameObject::Create("Tower");
            object.GetTransform().SetPosition(position);
            object.AddComponent<Engine::BoxCollider>();
            return &object.AddComponent<Tower>();
        };
        Tower* allyTower = makeTower({-40, 0, 0});
        Tower* enemyTower = makeTower({40, 0, 0});
        allyTower->StartBattle(1e9f, 0.0f, Team::Allies, {});
        enemyTower->StartBattle(1e9f, 0.0f, Team::Enemies, {});
        const Core::Configs::CharacterSkin skin = BenchSkin();
        Meta::UnitMeta meta{"bench", 1000000, 1.0f, 1.0f, 0.5f, 0.8f, 1.0f, 1.0f};
        std::vector<Character*> enemies;
        // The argument counts both teams: 60 gives 30 a side. It must be at least 2, because the
        // shots below pick their target modulo the number of enemies.
        const auto perTeam = static_cast<int>(state.range(0) / 2);
        for (int i = 0; i < perTeam; ++i)
        {
            // Lines the teams up as mirror images in ranks of ten. Unit 23 has row 3 and column 2,
            // so the ally stands at x -3 and its opponent at x 3, both at z 3.
            const auto row = static_cast<float>(i % 10);
            const auto column = static_cast<float>(i / 10);
            // Each side is given the other side's tower.
            MakeUnit({-1.0f - column, 0, row}).Init(Team::Allies, meta, *enemyTower, skin, 1, 1, 1);
            Character& enemy = MakeUnit({1.0f + column, 0, row});
            enemy.Init(Team::Enemies, meta, *allyTower, skin, 1, 1, 1);
            enemies.push_back(&enemy);
        }
        std::vector<Core::Bullet::Bullet*> bullets;
        for (int i = 0; i < 100; ++i)
        {
            auto& object = Engine::GameObject::Create("Shot");
            object.GetTransform().SetPosition({-30, 5, static_cast<float>(i)});
            auto& bullet =
                object.AddComponentWith<Core::Bullet::Bullet>([](Core::Bullet::Bullet& b) { b.SetSpeed(0.001f); });
            // Targets are shared out in turn. With 30 enemies shot 30 goes to enemy 0 again; with
            // 240, the first 100 enemies get one shot each. The tiny speed keeps the shots in the
            // air during the measured frames.
            bullet.SetTarget(enemies[static_cast<size_t>(i) % enemies.size()], nullptr, Damage(1.0f));
        }
        // One untimed step takes the first-frame work of the new objects out of the measurement.
        runtime.Step(1.0f / 60.0f);
        for (auto _ : state)
        {
            runtime.Step(1.0f / 60.0f);
        }
        // Read inside the block, after the last timed frame and before the list is cleared.
        state.counters["units"] = static_cast<double>(Character::All().size());
    }
    Character::All().clear();
}
} // namespace

BENCHMARK(BM_FightFrame)->Arg(60)->Arg(240)->Arg(480)->ArgName("units")->Iterations(600)->Unit(benchmark::kMicrosecond);
