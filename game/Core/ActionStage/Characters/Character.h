/*
 * Declares the unit that joins health, targeting, movement, animation and attack strategy.
 * Construct, SetParts and the other setters supply collaborators, and Init then uses those parts,
 * so they must be in place before it runs. Until Init the unit does nothing in Update and ignores
 * damage. Other objects follow it through the DamageTaken and Died events and the read-only
 * getters. Scene objects are held by Ref handles that may become empty, while services and health
 * are held by shared pointers.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/ActionStage/Characters/CharacterRegistry.h"
#include "Core/ActionStage/Health/Health.h"
#include "Core/ActionStage/Health/IDamageable.h"
#include "Core/ActionStage/Health/IDamager.h"
#include "Core/ActionStage/IFightAudio.h"
#include "Core/Configs/CharacterSkin.h"
#include "Core/GamePauser/IGamePauser.h"
#include "Meta/UnitMeta.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/EventView.h"
#include "engine/Routines/Routine.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Core::ActionStage
{
class Character2DAnimations;
class CharacterAttackStrategy;
class Tower;

// One fighting unit: it targets the nearest opposing unit within its detection radius, walks to it (or to the
// opposing tower when none is near) and attacks at its cooldown; the blow lands on the attack animation's event.
class Character : public Engine::DI::Injectable<Character>, public IDamager, public IDamageable
{
public:
    static constexpr float kDefaultDetectionRadius = 4.0f;
    // Time between Die and the destruction of the game object, during which the death animation
    // can play and handles to the unit still resolve.
    static constexpr float kDestroyDelay = 1.0f;

    // The living, initialised units in the order they were added. Entries destroyed meanwhile read as empty.
    [[nodiscard]] static CharacterRegistry& All();

    // Either service may be null: without a pauser the unit never counts as paused, and without
    // audio it is silent.
    void Construct(std::shared_ptr<GamePauser::IGamePauser> gamePauser, std::shared_ptr<IFightAudio> audio)
    {
        _gamePauser = std::move(gamePauser);
        _audioService = std::move(audio);
    }
    // Call before Init, which scales the root, starts the animations and passes the skin to the
    // strategy. Missing parts are skipped; without animations a blow lands at once, and without a
    // strategy attacks do nothing.
    void SetParts(Engine::Ref<Engine::Transform> scaleRoot, Engine::Ref<Engine::Transform> targetRoot,
                  Engine::Ref<Character2DAnimations> animations, Engine::Ref<CharacterAttackStrategy> strategy);
    void SetEnemyDetectionRadius(float radius) { _enemyDetectionRadius = radius; }
    void SetSounds(Engine::AudioClipPtr hit, Engine::AudioClipPtr heal)
    {
        _hitSound = std::move(hit);
        _healSound = std::move(heal);
    }
    void SetVfxHeal(std::shared_ptr<const Engine::ObjectTemplate> vfx, Engine::Ref<Engine::Transform> root)
    {
        _vfxHeal = std::move(vfx);
        _vfxRoot = std::move(root);
    }

    // A negative speed multiplier is taken +2 (-1.1 walks at 0.9); enemies are mirrored on x.
    void Init(ActionStage::Team team, const ::Meta::UnitMeta& meta, Tower& enemyTower,
              const Configs::CharacterSkin& skin, float speedMlp, float hpMlp, float dmgMlp);

    void TakeDamage(IDamager* from, const Damage& damage) override;
    // Not the opposite of IsAlive before Init: with no health yet, both return false.
    [[nodiscard]] bool IsDead() const override;
    [[nodiscard]] bool IsAlive() const;
    [[nodiscard]] ActionStage::Team Team() const override { return _team; }
    [[nodiscard]] Engine::Transform* Root() const override { return _targetRoot.Get(); }

    // Null until Init, and replaced by a new object if Init runs again.
    [[nodiscard]] const std::shared_ptr<Health>& GetHealth() const { return _hp; }
    [[nodiscard]] const ::Meta::UnitMeta& Meta() const { return _meta; }
    [[nodiscard]] bool IsAttacking() const { return _isAttacking; }
    [[nodiscard]] bool IsMoving() const { return _isMoving; }
    // May be null, or a unit that has died since the last target update.
    [[nodiscard]] Character* CurrentEnemy() const { return _currentEnemy.Get(); }
    [[nodiscard]] float SpeedMultiplier() const { return _speedMlp; }

    [[nodiscard]] Engine::EventView<IDamager*, const Damage&> DamageTaken() { return _damageTaken; }
    [[nodiscard]] Engine::EventView<> Died() { return _died; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateTarget();
    void StepTowards(const Engine::Ref<IDamageable>& target, Engine::Vector3 targetPosition);
    void Walk(Engine::Vector3 direction);
    Engine::Routine AttackRoutine(Engine::Ref<IDamageable> target);
    void Die();
    void OnHealed(float amount);
    void RemoveFromAll();

    // Raised for each hit taken while alive, including the fatal one, after health has been
    // reduced.
    Engine::Event<IDamager*, const Damage&> _damageTaken;
    Engine::Event<> _died;
    Engine::Ref<Tower> _enemyTower;
    float _enemyDetectionRadius = kDefaultDetectionRadius;
    Engine::Ref<Engine::Transform> _scaleRoot;
    Engine::Ref<Engine::Transform> _targetRoot;
    Engine::Ref<Character2DAnimations> _animations;
    Engine::Ref<CharacterAttackStrategy> _attackStrategy;
    Engine::AudioClipPtr _hitSound;
    Engine::AudioClipPtr _healSound;
    std::shared_ptr<const Engine::ObjectTemplate> _vfxHeal;
    Engine::Ref<Engine::Transform> _vfxRoot;
    std::shared_ptr<GamePauser::IGamePauser> _gamePauser;
    std::shared_ptr<IFightAudio> _audioService;
    std::shared_ptr<Health> _hp;
    // Starts at zero, so the first attack begins as soon as the unit is in range.
    float _attackTimer = 0.0f;
    // Refreshed by UpdateTarget; empty means the unit heads for the enemy tower.
    Engine::Ref<Character> _currentEnemy;
    ::Meta::UnitMeta _meta;
    ActionStage::Team _team = ActionStage::Team::Allies;
    bool _isAttacking = false;
    bool _isMoving = false;
    // Set by Init after the unit has joined the registry; Update does nothing before that.
    bool _initialized = false;
    // Holds the value after Init's adjustment of negative multipliers, not the raw argument.
    float _speedMlp = 1.0f;
    float _dmgMlp = 1.0f;
    Configs::CharacterSkin _skin;
};
} // namespace Core::ActionStage
