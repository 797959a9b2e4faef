/*
 * Builds the fight's visual data in code: templates for units, bullets, bursts and arena grounds,
 * plus the skeletons with their timed events. MakeCharacterSkinsConfig creates the bullet
 * templates first, then turns rows of data into skins through MakeSkin, which adds a unit template
 * and one skeleton per attack variant. The templates hold builder lambdas that run when an object
 * is made from them, so they capture what they need by value. The event names written in
 * MakeSkeleton have to match those that the units' components listen for.
 */
#include "fight/FightContent.h"

#include "fight/FightPainters.h"
#include "fight/UnitPoseView.h"

#include <fmt/format.h>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/Characters/Character2DAnimations.h"
#include "Core/ActionStage/Characters/CharacterOnDeathExplosion.h"
#include "Core/ActionStage/Characters/MeleeAttackStrategy.h"
#include "Core/ActionStage/Characters/RangedAttackStrategy.h"
#include "Core/Bullet/BoomerangBullet.h"
#include "Core/Bullet/Bullet.h"
#include "Core/Bullet/ParabolicBullet.h"
#include "Core/Bullet/PiercingBullet.h"
#include "Core/Configs/Character2DSkin.h"
#include "Meta/ArenaSkinId.h"
#include "art/UnitFigures.h"
#include "audio/SkeletonEventSound.h"
#include "audio/SoundClips.h"
#include "audio/SoundNames.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/SphereCollider.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Content
{
namespace
{
using Core::ActionStage::Character;
using Core::ActionStage::Character2DAnimations;
using Core::ActionStage::CharacterAttackStrategy;
using Core::Configs::CharacterSkin;
using TemplatePtr = std::shared_ptr<const Engine::ObjectTemplate>;

// Decides which attack strategy MakeUnitTemplate adds; the bullet itself comes from the skin, not
// from here.
enum class Strike
{
    Melee,
    Ranged,
};

// What differs between unit templates apart from id and side. The looks below are
// brace-initialised by position, so the order of the fields matters.
struct UnitLook
{
    Strike Kind = Strike::Melee;
    // Has an effect just when ExplosionRadius is above zero.
    float ExplosionDamage = 0.0f;
    float ExplosionRadius = 0.0f;
    bool IgnoreHitsWhileAttacking = false;
};

// Registers the painters before naming one, so the sprite's painter name is known to the registry
// by the time the sprite is drawn.
Engine::SpritePtr MakeSprite(const std::string& name, Engine::Color color, Engine::Vector2 size, const char* painter)
{
    FightPainters::Register();
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Name = name;
    sprite->Size = size;
    sprite->BaseColor = color;
    sprite->Painter = painter;
    return sprite;
}

// Forwards to the public method so the helpers here can make bursts by the short name.
TemplatePtr MakeBurst(const std::string& name, Engine::Color color)
{
    return FightContent::MakeBurst(name, color);
}

// Describes one unit: the root carries the collider, the attack strategy and the Character, while
// the child "Skin" carries what is seen and heard. "Aim" and "Bullet Spawn" are empty children
// that mark points on the body.
TemplatePtr MakeUnitTemplate(const std::string& id, UnitLook look, bool enemy)
{
    // The builder runs later and possibly many times, so id, look and enemy are copied into it.
    // The inner lambdas capture by reference, because they configure objects that are made in the
    // same run.
    return std::make_shared<Engine::ObjectTemplate>(
        id,
        [id, look, enemy](Engine::GameObject& root)
        {
            auto& body = Engine::GameObject::Create("Skin", root.GetTransform());
            auto& aim = Engine::GameObject::Create("Aim", root.GetTransform());
            aim.GetTransform().SetLocalPosition({0.0f, 0.4f, 0.0f});
            auto& spawn = Engine::GameObject::Create("Bullet Spawn", root.GetTransform());
            spawn.GetTransform().SetLocalPosition({0.3f, 0.5f, 0.0f});
            root.AddComponentWith<Engine::SphereCollider>([](Engine::SphereCollider& c) { c.SetRadius(0.25f); });
            body.AddComponent<Core::Configs::Character2DSkin>();
            // The first frame is the idle pose at time zero; the enemy flag matters because both
            // sides use ids such as "swordsman-1".
            auto& renderer = body.AddComponentWith<Engine::SpriteRenderer>(
                [&](Engine::SpriteRenderer& r) { r.SetSprite(UnitFigures::Frame(id, enemy, UnitPose::Idle, 0.0f)); });
            auto& skeleton = body.AddComponent<Engine::SkeletonAnimator>();
            body.AddComponent<UnitPoseView>().Setup(skeleton, &renderer, nullptr, enemy);
            // SkeletonEventSound subscribes in Awake, so the skeleton must be set by then. The
            // "Death" it listens for is the event in MakeSkeleton, 0.05 into the animation of the
            // same name.
            body.AddComponentWith<SkeletonEventSound>(
                [&](SkeletonEventSound& sound)
                { sound.Setup(skeleton, "Death", SoundClips::Get(SoundNames::UnitDeath)); });
            auto& animations = body.AddComponentWith<Character2DAnimations>(
                [&](Character2DAnimations& a)
                {
                    a.SetSkeletonAnimation(skeleton);
                    a.SetIgnoreHitAnimationWhenAttacking(look.IgnoreHitsWhileAttacking);
                });
            // Held by the base type, so the Character below is wired the same way for both kinds
            // of attack.
            CharacterAttackStrategy* strategy = nullptr;
            if (look.Kind == Strike::Ranged)
            {
                // A ranged unit also needs the point its bullets start from; a melee unit has the
                // "Bullet Spawn" child but doesn't use it here.
                strategy = &root.AddComponentWith<Core::ActionStage::RangedAttackStrategy>(
                    [&](Core::ActionStage::RangedAttackStrategy& s) { s.SetBulletSpawn(spawn.GetTransform()); });
            }
            else
            {
                strategy = &root.AddComponent<Core::ActionStage::MeleeAttackStrategy>();
            }
            // Comes after the body, the animations and the strategy, since SetParts takes
            // references to all of them.
            auto& unit = root.AddComponentWith<Character>(
                [&](Character& c)
                {
                    c.SetParts(body.GetTransform(), aim.GetTransform(), animations, *strategy);
                    c.SetVfxHeal(MakeBurst("Heal Effect", Engine::Color(0.3f, 1.0f, 0.4f, 1.0f)), root.GetTransform());
                    c.SetSounds(SoundClips::Get(SoundNames::UnitHit), SoundClips::Get(SoundNames::UnitHeal));
                });
            // Closes the circle: the Character was given the strategy, and the strategy can be
            // given the Character now that it exists.
            strategy->SetCharacter(unit);
            // A zero radius means no explosion. Of the looks below, just the bomber has one: 8
            // damage within 1.5.
            if (look.ExplosionRadius > 0.0f)
            {
                root.AddComponent<Core::ActionStage::CharacterOnDeathExplosion>().Setup(unit, look.ExplosionDamage,
                                                                                        look.ExplosionRadius);
            }
        });
}

// Shared by the bullet types: TBullet needs SetSpeed, SetSounds and SetVfxDestroy, and whatever is
// special to one type goes through configure.
template <class TBullet>
TemplatePtr MakeBulletTemplate(const std::string& name, float speed, bool trigger, const char* hitSound,
                               std::function<void(TBullet&)> configure = {})
{
    // The hitSound pointer is copied, not its text, so it has to point at a string that lives as
    // long as the template, as the SoundNames constants do.
    return std::make_shared<Engine::ObjectTemplate>(
        name,
        [name, speed, trigger, hitSound, configure](Engine::GameObject& root)
        {
            root.AddComponentWith<Engine::SpriteRenderer>(
                [&](Engine::SpriteRenderer& r) {
                    r.SetSprite(MakeSprite(name, Engine::Color(0.9f, 0.8f, 0.3f, 1.0f), {20.0f, 20.0f}, "Circle"));
                });
            // The spear and the axe ask for a trigger collider; the arrow and the bomb are built
            // without any collider.
            if (trigger)
            {
                root.AddComponentWith<Engine::SphereCollider>(
                    [](Engine::SphereCollider& c)
                    {
                        c.SetRadius(0.2f);
                        c.SetIsTrigger(true);
                    });
            }
            root.AddComponentWith<TBullet>(
                [&](TBullet& bullet)
                {
                    bullet.SetSpeed(speed);
                    bullet.SetSounds(SoundClips::Get(hitSound), nullptr);
                    bullet.SetVfxDestroy(MakeBurst("Bullet Impact", Engine::Color(1.0f, 0.6f, 0.2f, 1.0f)));
                    // Calling an empty std::function throws, and the arrow and the axe pass no
                    // configure step.
                    if (configure)
                    {
                        configure(bullet);
                    }
                });
        });
}

// One line of the unit tables, filled by position. Fields left out at the end take the defaults:
// no variants beyond the first and an attack called "Attack".
struct SkinRow
{
    std::string Id;
    UnitLook Look;
    // Null for units that strike in melee.
    TemplatePtr Bullet;
    bool Enemy = false;
    const char* AttackSound = SoundNames::AttackSword;
    int Variants = 1;
    // Names the attack of the variants after the first, so it has no effect while Variants is 1.
    std::string AttackName = "Attack";
};

// The row's id becomes the id of the skin and the template and the stem of the skeleton names.
CharacterSkin MakeSkin(const SkinRow& row)
{
    CharacterSkin skin;
    skin.Id = row.Id;
    skin.Prefab = MakeUnitTemplate(row.Id, row.Look, row.Enemy);
    skin.Bullet = row.Bullet;
    skin.AttackSounds = {SoundClips::Get(row.AttackSound)};
    for (int i = 0; i < row.Variants; ++i)
    {
        // The first variant is called "Attack" whatever the row says. For archer-1 with 2 variants
        // and "Shoot", this gives archer-1-0 with "Attack" and archer-1-1 with "Shoot".
        const std::string attack = i == 0 ? std::string("Attack") : row.AttackName;
        skin.Assets.push_back({FightContent::MakeSkeleton(fmt::format("{}-{}", row.Id, i), attack), attack});
    }
    return skin;
}
} // namespace

std::shared_ptr<const Engine::ObjectTemplate> FightContent::MakeBurst(const std::string& name, Engine::Color color)
{
    // The name goes to the template alone, so the builder captures just the colour.
    return std::make_shared<Engine::ObjectTemplate>(name,
                                                    [color](Engine::GameObject& root)
                                                    {
                                                        auto& burst = root.AddComponent<Engine::ParticleBurst>();
                                                        burst.SetDuration(0.4f);
                                                        burst.SetCount(12);
                                                        burst.SetStartColor(color);
                                                        burst.SetPlayOnAwake(true);
                                                        burst.SetDestroyOnFinish(true);
                                                    });
}

// Fills in names, lengths and events and sets no bones or images; UnitPoseView is set up with the
// animator that plays these.
Engine::SkeletonDataPtr FightContent::MakeSkeleton(const std::string& name, const std::string& attackName)
{
    auto data = std::make_shared<Engine::SkeletonData>();
    data->Name = name;
    // The event in the last animation stays "Attack" even if the animation is called "Shoot", so
    // listeners don't depend on the variant. It comes at 0.25 of 0.5, halfway through the swing.
    data->Animations = {{"Show", 0.3f, {}},
                        {"Walk", 0.6f, {}},
                        {"Idle", 0.8f, {}},
                        {"Hit", 0.25f, {}},
                        {"Death", 0.6f, {Engine::SkeletonEvent{.Time = 0.05f, .Name = "Death"}}},
                        {attackName, 0.5f, {Engine::SkeletonEvent{.Time = 0.25f, .Name = "Attack"}}}};
    return data;
}

std::shared_ptr<Core::Configs::CharacterSkinsConfig> FightContent::MakeCharacterSkinsConfig()
{
    // Bullet templates are made once and shared: the player's archer and the three enemy archers
    // hold the same arrow.
    const TemplatePtr arrow = MakeBulletTemplate<Core::Bullet::Bullet>("Arrow", 8.0f, false, SoundNames::ShotHit);
    const TemplatePtr bomb =
        MakeBulletTemplate<Core::Bullet::ParabolicBullet>("Bomb", 1.2f, false, SoundNames::BombExplode,
                                                          [](Core::Bullet::ParabolicBullet& b) {
                                                              b.SetArc(2.0f, {0.0f, 1.0f, 0.0f});
                                                          });
    const TemplatePtr spear = MakeBulletTemplate<Core::Bullet::PiercingBullet>(
        "Spear", 6.0f, true, SoundNames::ShotHit, [](Core::Bullet::PiercingBullet& b) { b.SetMaxRange(10.0f); });
    const TemplatePtr axe = MakeBulletTemplate<Core::Bullet::BoomerangBullet>("Axe", 5.0f, true, SoundNames::ShotHit);

    const UnitLook melee{};
    const UnitLook ranged{Strike::Ranged};
    // The fourth value makes the tank ignore the hit animation while it attacks; the two zeros
    // before it leave it without an explosion.
    const UnitLook tank{Strike::Melee, 0.0f, 0.0f, true};
    const UnitLook bomber{Strike::Ranged, 8.0f, 1.5f};
    const bool ally = false;
    const bool enemy = true;

    std::vector<CharacterSkin> players;
    // The archer is the one row with extra values: two variants, the second with an attack named
    // "Shoot".
    for (const SkinRow& row : {SkinRow{"swordsman-1", melee, nullptr, ally, SoundNames::AttackSword},
                               SkinRow{"archer-1", ranged, arrow, ally, SoundNames::AttackBow, 2, "Shoot"},
                               SkinRow{"tank-1", tank, nullptr, ally, SoundNames::AttackClub},
                               SkinRow{"spearman-1", ranged, spear, ally, SoundNames::AttackThrow},
                               SkinRow{"demolitionist-1", ranged, bomb, ally, SoundNames::AttackBomb}})
    {
        players.push_back(MakeSkin(row));
    }
    std::vector<CharacterSkin> enemies;
    // Some ids repeat those of the players. The two sides go into separate lists, and the enemy
    // flag picks the other drawing.
    for (const char* id : {"swordsman-1", "swordsman-2", "swordsman-3", "swordsman-4"})
    {
        enemies.push_back(MakeSkin({id, melee, nullptr, enemy, SoundNames::AttackSword}));
    }
    for (const char* id : {"archer-1", "archer-2", "archer-3"})
    {
        enemies.push_back(MakeSkin({id, ranged, arrow, enemy, SoundNames::AttackBow}));
    }
    for (const char* id : {"tank-1", "tank-2", "tank-3"})
    {
        enemies.push_back(MakeSkin({id, tank, nullptr, enemy, SoundNames::AttackClub}));
    }
    for (const char* id : {"axeman-1", "axeman-2"})
    {
        enemies.push_back(MakeSkin({id, ranged, axe, enemy, SoundNames::AttackThrow}));
    }
    enemies.push_back(MakeSkin({"bombardier-1", bomber, bomb, enemy, SoundNames::AttackBomb}));
    // Enemies come first. Both lists have the same type, so swapping them would still compile and
    // give each side the other's skins.
    return std::make_shared<Core::Configs::CharacterSkinsConfig>(std::move(enemies), std::move(players));
}

std::shared_ptr<Core::ActionStage::TowerSkinConfig> FightContent::MakeTowerSkinConfig()
{
    std::vector<Engine::SpritePtr> sprites;
    const float shades[] = {1.0f, 0.8f, 0.6f, 0.35f};
    for (int i = 0; i < 4; ++i)
    {
        const float s = shades[i];
        sprites.push_back(MakeSprite(fmt::format("Tower Stage {}", i), Engine::Color(s, s, s, 1.0f), {160.0f, 240.0f},
                                     FightPainters::kTower));
    }
    return std::make_shared<Core::ActionStage::TowerSkinConfig>(std::move(sprites));
}

std::vector<Core::ArenaSkin::ArenaSkinData> FightContent::MakeArenaSkins()
{
    // Local to this method: pairs a skin id with its ground colour.
    struct Arena
    {
        std::string_view Id;
        Engine::Color Ground;
    };
    const Arena arenas[] = {{Meta::ArenaSkinId::Grass, Engine::Color(0.35f, 0.7f, 0.3f, 1.0f)},
                            {Meta::ArenaSkinId::Desert, Engine::Color(0.9f, 0.8f, 0.5f, 1.0f)},
                            {Meta::ArenaSkinId::Winter, Engine::Color(0.9f, 0.95f, 1.0f, 1.0f)},
                            {Meta::ArenaSkinId::Town, Engine::Color(0.6f, 0.55f, 0.5f, 1.0f)},
                            {Meta::ArenaSkinId::WheatField, Engine::Color(0.85f, 0.75f, 0.3f, 1.0f)}};
    std::vector<Core::ArenaSkin::ArenaSkinData> skins;
    for (const Arena& arena : arenas)
    {
        // Copied into a string so the builder below owns its text.
        const std::string id(arena.Id);
        const Engine::Color ground = arena.Ground;
        // Each arena gets its own template, with id and colour copied in, since the loop variables
        // are gone when the builder runs.
        auto decoration = std::make_shared<Engine::ObjectTemplate>(
            "Arena " + id,
            [id, ground](Engine::GameObject& root)
            {
                root.AddComponentWith<Engine::SpriteRenderer>(
                    [&](Engine::SpriteRenderer& r)
                    {
                        // At 100 pixels to a world unit, 1080 x 240 is a strip of 10.8 x 2.4
                        // units.
                        r.SetSprite(MakeSprite("Ground " + id, ground, {1080.0f, 240.0f}, "Rect"));
                        // Far below zero, so the ground is drawn behind sprites that have the
                        // default or a higher order.
                        r.SetSortingOrder(-100);
                    });
            });
        skins.push_back({id, std::move(decoration)});
    }
    return skins;
}
} // namespace Content
