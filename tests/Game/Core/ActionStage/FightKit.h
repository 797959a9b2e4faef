/*
 * Builds the units, towers, skins and stats that the fight tests share, with a pauser the test
 * controls. MakeUnit assembles a complete unit from a root object and two children, but the caller
 * still has to call Init with a team, stats, a goal and a skin before it takes part in a fight.
 * MakeUnitTemplate packs the same melee assembly into a builder for code that spawns units from a
 * template. In both, the attack strategy and the character refer to each other, which fixes the
 * order of assembly.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/Characters/Character2DAnimations.h"
#include "Core/ActionStage/Characters/MeleeAttackStrategy.h"
#include "Core/ActionStage/Characters/RangedAttackStrategy.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/GamePauser/IGamePauser.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Physics/SphereCollider.h"

namespace Testing
{
// Holds the pause state in memory, so a test can switch it directly and units given this object
// follow it.
class FakePauser : public Core::GamePauser::IGamePauser
{
public:
    [[nodiscard]] Engine::EventView<bool> Paused() override { return _paused; }
    [[nodiscard]] bool IsPaused() const override { return _isPaused; }
    void Pause(bool isPaused) override
    {
        // Stored before the event is raised, so a listener that asks IsPaused gets the new state.
        // The event is raised on every call, even when the state stays the same.
        _isPaused = isPaused;
        _paused.Raise(isPaused);
    }

private:
    Engine::Event<bool> _paused;
    bool _isPaused = false;
};

// The clips every unit skeleton has; the attack's blow lands 0.2 s in.
inline Engine::SkeletonDataPtr MakeSkeleton(const std::string& attackName = "Attack")
{
    auto data = std::make_shared<Engine::SkeletonData>();
    data->Name = "unit";
    // attackName renames only the clip. The event inside it is always called "Attack" and comes
    // halfway through the 0.4 s, which is the moment the damage tests count from.
    data->Animations = {
        {"Show", 0.2f, {}},  {"Walk", 0.5f, {}},
        {"Idle", 0.5f, {}},  {"Hit", 0.2f, {}},
        {"Death", 0.5f, {}}, {attackName, 0.4f, {Engine::SkeletonEvent{.Time = 0.2f, .Name = "Attack"}}}};
    return data;
}

inline Core::Configs::CharacterSkin MakeSkin(const std::string& id)
{
    Core::Configs::CharacterSkin skin;
    skin.Id = id;
    // The second value has to match the name of the skeleton's attack clip; both are "Attack" by
    // default.
    skin.Assets.push_back({MakeSkeleton(), "Attack"});
    return skin;
}

// Plain pointers to components of the unit's objects. They own nothing and must not be used once
// the unit is destroyed.
struct UnitParts
{
    Core::ActionStage::Character* Unit = nullptr;
    Core::ActionStage::Character2DAnimations* Animations = nullptr;
    Engine::SkeletonAnimator* Skeleton = nullptr;
};

// A melee (or, with a spawner, ranged) unit at a position, not yet initialised.
inline UnitParts MakeUnit(Engine::Vector3 position, std::shared_ptr<Core::GamePauser::IGamePauser> pauser,
                          std::shared_ptr<Core::ActionStage::IFightSpawner> spawner = nullptr,
                          bool ignoreHitsWhenAttacking = false)
{
    using namespace Core::ActionStage;
    auto& object = Engine::GameObject::Create("Unit");
    object.GetTransform().SetPosition(position);
    // The skeleton sits on a child, so mirroring an enemy flips the scale of the body and not that
    // of the root that moves and collides.
    auto& body = Engine::GameObject::Create("Body", object.GetTransform());
    auto& aim = Engine::GameObject::Create("Aim", object.GetTransform());
    object.AddComponentWith<Engine::SphereCollider>([](Engine::SphereCollider& c) { c.SetRadius(0.2f); });
    UnitParts parts;
    parts.Skeleton = &body.AddComponent<Engine::SkeletonAnimator>();
    parts.Animations = &body.AddComponentWith<Character2DAnimations>(
        [&](Character2DAnimations& a)
        {
            a.Construct(pauser);
            a.SetSkeletonAnimation(*parts.Skeleton);
            a.SetIgnoreHitAnimationWhenAttacking(ignoreHitsWhenAttacking);
        });
    CharacterAttackStrategy* strategy = nullptr;
    // The spawner alone decides the kind of attack: without one the unit is melee and strikes by
    // itself, with one the ranged strategy receives it.
    if (spawner)
    {
        strategy =
            &object.AddComponentWith<RangedAttackStrategy>([&](RangedAttackStrategy& s) { s.Construct(spawner); });
    }
    else
    {
        strategy = &object.AddComponent<MeleeAttackStrategy>();
    }
    parts.Unit = &object.AddComponentWith<Character>(
        [&](Character& c)
        {
            c.Construct(pauser, nullptr);
            c.SetParts(body.GetTransform(), aim.GetTransform(), *parts.Animations, *strategy);
        });
    // SetParts above needs a finished strategy, so the link back can be made only now. Without it
    // the strategy would not know whose attack it carries out.
    strategy->SetCharacter(*parts.Unit);
    return parts;
}

// The tower comes back before StartBattle, so a test that reads its health must call that first,
// as the explosion test does.
inline Core::ActionStage::Tower& MakeTower(Engine::Vector3 position, const std::string& name = "Tower")
{
    auto& object = Engine::GameObject::Create(name);
    object.GetTransform().SetPosition(position);
    object.AddComponentWith<Engine::BoxCollider>([](Engine::BoxCollider& c) { c.SetSize({1, 1, 1}); });
    return object.AddComponent<Core::ActionStage::Tower>();
}

// The fixed speed of 1 makes distances easy to predict: 0.05 per 0.05 s frame. An aoe of 0 means
// no splash, and health is the value before the multiplier passed to Init.
inline Meta::UnitMeta MakeMeta(float damage, float range, float cooldown = 1.0f, float aoe = 0.0f, int health = 10)
{
    Meta::UnitMeta meta;
    meta.Id = "unit";
    meta.Health = health;
    meta.Damage = damage;
    meta.MoveSpeed = 1.0f;
    meta.AttackCooldown = cooldown;
    meta.AttackRange = range;
    meta.AOERange = aoe;
    meta.Scale = 1.0f;
    return meta;
}
} // namespace Testing

namespace Testing
{
// A unit template as the fight spawns it: a melee unit whose services are given by the builder.
inline std::shared_ptr<const Engine::ObjectTemplate>
MakeUnitTemplate(const std::string& name, std::shared_ptr<Core::GamePauser::IGamePauser> pauser)
{
    // The builder runs later, once for each spawned unit, so it captures the pauser by value; a
    // reference to the parameter would dangle by then. All units of one template share that
    // pauser.
    return std::make_shared<Engine::ObjectTemplate>(
        name,
        [pauser](Engine::GameObject& root)
        {
            using namespace Core::ActionStage;
            auto& body = Engine::GameObject::Create("Body", root.GetTransform());
            auto& aim = Engine::GameObject::Create("Aim", root.GetTransform());
            root.AddComponentWith<Engine::SphereCollider>([](Engine::SphereCollider& c) { c.SetRadius(0.2f); });
            auto& skeleton = body.AddComponent<Engine::SkeletonAnimator>();
            // The inner lambdas capture by reference, which is fine because they are meant to run
            // while the component is being added, when these locals still exist.
            auto& animations = body.AddComponentWith<Character2DAnimations>(
                [&](Character2DAnimations& a)
                {
                    a.Construct(pauser);
                    a.SetSkeletonAnimation(skeleton);
                });
            auto& strategy = root.AddComponent<MeleeAttackStrategy>();
            auto& unit = root.AddComponentWith<Character>(
                [&](Character& c)
                {
                    c.Construct(pauser, nullptr);
                    c.SetParts(body.GetTransform(), aim.GetTransform(), animations, strategy);
                });
            // Same order as in MakeUnit: strategy first, then the character that takes it, then
            // the link back.
            strategy.SetCharacter(unit);
        });
}
} // namespace Testing
