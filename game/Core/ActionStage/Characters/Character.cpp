/*
 * Runs a unit from setup to death. Init fills in stats, health and looks and enters the unit in
 * the shared registry; after that Update picks a target each frame, then either walks towards it
 * or starts AttackRoutine. The routine waits on the attack animation and deals damage through the
 * attack strategy. TakeDamage leads to Die, which leaves the registry, announces the death and
 * schedules destruction. _isAttacking and _isMoving link these steps and are also read by the
 * animations.
 */
#include "Core/ActionStage/Characters/Character.h"

#include "Core/ActionStage/FightSoundPick.h"
#include <algorithm>

#include "Core/ActionStage/Characters/Character2DAnimations.h"
#include "Core/ActionStage/Characters/CharacterAttackStrategy.h"
#include "Core/ActionStage/Health/HealthExtensions.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace Core::ActionStage
{
namespace
{
// Returns the unit vector, or a zero vector when the length is at most 0.00001, which avoids
// dividing by zero when two positions coincide.
Engine::Vector3 Direction(Engine::Vector3 vector)
{
    const float length = vector.Magnitude();
    if (length <= 0.00001f)
    {
        return {};
    }
    return vector / length;
}
} // namespace

CharacterRegistry& Character::All()
{
    // Created on the first call and shared by all units from then on.
    static CharacterRegistry all;
    return all;
}

void Character::SetParts(Engine::Ref<Engine::Transform> scaleRoot, Engine::Ref<Engine::Transform> targetRoot,
                         Engine::Ref<Character2DAnimations> animations, Engine::Ref<CharacterAttackStrategy> strategy)
{
    _scaleRoot = std::move(scaleRoot);
    _targetRoot = std::move(targetRoot);
    _animations = std::move(animations);
    _attackStrategy = std::move(strategy);
}

void Character::Init(ActionStage::Team team, const ::Meta::UnitMeta& meta, Tower& enemyTower,
                     const Configs::CharacterSkin& skin, float speedMlp, float hpMlp, float dmgMlp)
{
    _meta = meta;
    _enemyTower = enemyTower;
    // Has to be set before All().Add below, since the registry chooses the lane from Team().
    _team = team;
    _skin = skin;
    _dmgMlp = dmgMlp;
    _speedMlp = speedMlp < 0.0f ? speedMlp + 2.0f : speedMlp;
    const float hp = hpMlp * static_cast<float>(_meta.Health);
    _hp = std::make_shared<Health>(hp, hp);
    _hp->Healed().Add([this](float amount) { OnHealed(amount); });
    if (Engine::Transform* scaleRoot = _scaleRoot.Get())
    {
        Engine::Vector3 scale{_meta.Scale, _meta.Scale, _meta.Scale};
        if (team == ActionStage::Team::Enemies)
        {
            scale.x = -scale.x;
        }
        scaleRoot->SetLocalScale(scale);
    }
    if (Character2DAnimations* animations = _animations.Get())
    {
        animations->Initialize(*this, skin);
    }
    All().Add(*this);
    _initialized = true;
    if (CharacterAttackStrategy* strategy = _attackStrategy.Get())
    {
        strategy->InitSkin(skin);
    }
}

bool Character::IsDead() const
{
    return _hp != nullptr && HealthExtensions::IsDead(*_hp);
}

bool Character::IsAlive() const
{
    return _hp != nullptr && HealthExtensions::IsAlive(*_hp);
}

void Character::TakeDamage(IDamager* from, const Damage& damage)
{
    // Hits on a dead or uninitialised unit are ignored, so a further hit on a corpse cannot run
    // Die again.
    if (!IsAlive())
    {
        return;
    }
    _hp->TakeDamage(damage.Amount());
    if (_audioService && _hitSound)
    {
        _audioService->PlayOneShot(_hitSound);
    }
    // Raised before the death check, so listeners hear of the killing blow too; a hit reaction
    // started here is then replaced by PlayDeath.
    _damageTaken.Raise(from, damage);
    if (IsDead())
    {
        Die();
    }
}

void Character::Die()
{
    // Done before Died is raised, so handlers that walk the registry, such as a death explosion,
    // no longer find this unit.
    RemoveFromAll();
    if (Character2DAnimations* animations = _animations.Get())
    {
        animations->PlayDeath();
    }
    _died.Raise();
    Engine::Object::Destroy(&GetGameObject(), kDestroyDelay);
}

void Character::RemoveFromAll()
{
    All().Remove(*this);
}

void Character::OnDestroy()
{
    // Covers units destroyed without dying; after Die there is nothing of this unit left to
    // remove.
    RemoveFromAll();
}

void Character::OnHealed(float /*amount*/)
{
    if (_vfxHeal)
    {
        Engine::TemplateOptions options;
        options.Parent = _vfxRoot.Get();
        _vfxHeal->Instantiate(options);
    }
    if (_audioService && _healSound)
    {
        _audioService->PlayOneShot(_healSound);
    }
}

void Character::Update()
{
    Tower* tower = _enemyTower.Get();
    if (!_initialized || IsDead() || (_gamePauser && _gamePauser->IsPaused()) || tower == nullptr || tower->IsDead())
    {
        return;
    }
    UpdateTarget();
    Character* enemy = _currentEnemy.Get();
    if (enemy != nullptr || _isAttacking)
    {
        // An attack in progress holds the unit in place, even if its enemy has gone meanwhile.
        if (_isAttacking || enemy == nullptr || !enemy->IsAlive())
        {
            return;
        }
        // Converted from the typed handles: a handle made from the interface would look its object up by a cast.
        StepTowards(Engine::Ref<IDamageable>(_currentEnemy), enemy->GetTransform().Position());
        return;
    }
    StepTowards(Engine::Ref<IDamageable>(_enemyTower), tower->GetTransform().Position());
}

void Character::UpdateTarget()
{
    const Engine::Vector3 position = GetTransform().Position();
    const float radiusSquared = _enemyDetectionRadius * _enemyDetectionRadius;
    // The current enemy is kept while it lives and stays in range, even if another comes nearer.
    // With a radius of 4 it is dropped once the squared distance exceeds 16.
    Character* current = _currentEnemy.Get();
    if (current != nullptr && current->IsAlive() &&
        (current->GetTransform().Position() - position).SqrMagnitude() <= radiusSquared)
    {
        return;
    }
    _currentEnemy = All().NearestOpponent(_team, position, _enemyDetectionRadius);
}

void Character::StepTowards(const Engine::Ref<IDamageable>& target, Engine::Vector3 targetPosition)
{
    Engine::Vector3 flat = targetPosition - GetTransform().Position();
    // Height is ignored for attack range and walking, whereas detection measures the full 3D
    // distance.
    flat.y = 0.0f;
    if (flat.Magnitude() > _meta.AttackRange)
    {
        Walk(Direction(flat));
        return;
    }
    _isMoving = false;
    // Counts down only in range and between attacks, as Update returns early during one. A
    // cooldown of 1.5 with an attack lasting 0.5 therefore gives about 2 between attack starts.
    _attackTimer -= Engine::Time::DeltaTime();
    if (_attackTimer <= 0.0f)
    {
        _attackTimer = _meta.AttackCooldown;
        StartRoutine(AttackRoutine(target));
    }
}

void Character::Walk(Engine::Vector3 direction)
{
    // The walk animation starts only on the change from standing to walking; restarting it each
    // frame would hold it at its beginning.
    if (!_isMoving)
    {
        if (Character2DAnimations* animations = _animations.Get())
        {
            animations->PlayWalk();
        }
    }
    _isMoving = true;
    const float step = _meta.MoveSpeed * _speedMlp * Engine::Time::DeltaTime();
    // Reported so the registry can widen its search by this much, as its lanes still hold the x
    // read before the step.
    All().NoteStep(step);
    Engine::Transform& transform = GetTransform();
    transform.SetPosition(transform.Position() + direction * step);
}

Engine::Routine Character::AttackRoutine(Engine::Ref<IDamageable> target)
{
    IDamageable* first = target.Get();
    // Leaves before _isAttacking is set, so a vanished target cannot leave the unit stuck in an
    // attack.
    if (first == nullptr || first->IsDead())
    {
        co_return;
    }
    _isAttacking = true;
    // Holds its own handle to the target, so the blow goes to the one chosen at the start even if
    // _currentEnemy changes. The target is tested again because it may die before the blow lands.
    auto hit = [this, target]
    {
        IDamageable* victim = target.Get();
        CharacterAttackStrategy* strategy = _attackStrategy.Get();
        if (victim == nullptr || victim->IsDead() || strategy == nullptr)
        {
            return;
        }
        strategy->Attack(*victim, Damage(_meta.Damage * _dmgMlp));
        if (_audioService && !_skin.AttackSounds.empty())
        {
            _audioService->PlayOneShot(FightSoundPick::From(_skin.AttackSounds));
        }
    };
    if (Character2DAnimations* animations = _animations.Get())
    {
        Engine::Routine attack = animations->ShowAttack(hit);
        // Resumes when the animation routine ends, whether the blow landed or was interrupted;
        // _isAttacking is cleared either way.
        co_yield std::move(attack);
    }
    else
    {
        hit();
    }
    _isAttacking = false;
}
} // namespace Core::ActionStage
