/*
 * Flies the four kinds of shot as routines that advance once per frame and wait while the game is
 * paused. SetTarget stores the damage and the damager's team, then starts the virtual
 * DoMoveToTarget, which each kind fills in differently. Homing and parabolic shots deal their
 * damage on arrival, while piercing and boomerang shots hurt through trigger contacts and use the
 * routine only to move. Targets and throwers are held by handle and looked up again after a wait,
 * because they can disappear in mid-flight. DestroyMe is the common end of a flight.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/Bullet/BoomerangBullet.h"
#include "Core/Bullet/Bullet.h"
#include "Core/Bullet/ParabolicBullet.h"
#include "Core/Bullet/PiercingBullet.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Rendering/ParticleBurst.h"
#include "engine/Routines/Wait.h"

namespace Core::Bullet
{
using ActionStage::Damage;
using ActionStage::IDamageable;
using ActionStage::IDamager;

namespace
{
const Engine::Vector3 kLookUp{0.0f, 0.0f, 1.0f};

// Lengths up to 0.00001 give the zero vector, which avoids a division by zero. For example (3, 0,
// 4) has length 5 and gives (0.6, 0, 0.8).
Engine::Vector3 Direction(Engine::Vector3 vector)
{
    const float length = vector.Magnitude();
    return length <= 0.00001f ? Engine::Vector3{} : vector / length;
}

bool SamePoint(Engine::Vector3 a, Engine::Vector3 b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Callers pass the shot's own position as the fallback, so a target without a root yields a
// distance of zero.
Engine::Vector3 AimOf(IDamageable* target, Engine::Vector3 fallback)
{
    Engine::Transform* root = target != nullptr ? target->Root() : nullptr;
    return root != nullptr ? root->Position() : fallback;
}
} // namespace

void Bullet::Init(ActionStage::Character& character)
{
    if (_audioService && _spawnSound)
    {
        _audioService->PlayOneShot(_spawnSound);
    }
    // A range of 0 or less turns the splash off, and TriggerBeforeHit then only raises its event.
    _aoeRange = character.Meta().AOERange;
    _isAoe = _aoeRange > 0.0f;
}

void Bullet::SetTarget(IDamageable* target, IDamager* from, Damage damage)
{
    _damager = from;
    if (from != nullptr)
    {
        _damagerTeam = from->Team();
    }
    GetGameObject().SetActive(true);
    // Stored before the routine starts, because a target already within reach is hit on the
    // routine's first step.
    _damage = std::move(damage);
    StartRoutine(DoMoveToTarget(Engine::Ref<IDamageable>(target)));
}

// The argument can be null when the target vanished during the flight, so overrides must check it
// before use.
void Bullet::OnHitted(IDamageable* /*damageable*/)
{
    DestroyMe();
    TryPlayHitSound();
}

void Bullet::TryPlayHitSound()
{
    if (_audioService && _hitSound)
    {
        _audioService->PlayOneShot(_hitSound);
    }
}

void Bullet::HitIfOpponent(IDamageable& damageable)
{
    // The team saved in SetTarget decides here, since the damager itself may be gone by now and is
    // then passed on as null.
    if (damageable.Team() != _damagerTeam)
    {
        damageable.TakeDamage(_damager.Get(), _damage);
    }
}

// The parabolic flight calls this on landing; the homing flight raises the event itself and deals
// no splash.
void Bullet::TriggerBeforeHit()
{
    _beforeHitted.Raise();
    if (!_isAoe)
    {
        return;
    }
    // Handles first: a hit can destroy what a later collider belongs to.
    std::vector<Engine::Ref<IDamageable>> victims;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(GetTransform().Position(), _aoeRange))
    {
        if (auto* damageable = collider->GetGameObject().GetComponent<IDamageable>())
        {
            victims.emplace_back(damageable);
        }
    }
    for (const auto& victim : victims)
    {
        if (IDamageable* alive = victim.Get())
        {
            HitIfOpponent(*alive);
        }
    }
}

void Bullet::DestroyMe()
{
    // A second call returns here, so one shot leaves one effect.
    if (_destroyed)
    {
        return;
    }
    _destroyed = true;
    if (_vfxDestroy)
    {
        Engine::TemplateOptions options;
        options.Position = GetTransform().Position();
        options.Rotation = Engine::Quaternion::Identity();
        Engine::GameObject& effect = _vfxDestroy->Instantiate(options);
        const auto* burst = effect.GetComponent<Engine::ParticleBurst>();
        Engine::Object::Destroy(&effect, burst != nullptr ? burst->Duration() : 0.0f);
    }
    Engine::Object::Destroy(&GetGameObject());
}

Engine::Routine Bullet::DoMoveToTarget(Engine::Ref<IDamageable> target)
{
    Engine::Transform& transform = GetTransform();
    // The shot moves straight at its aim, so its direction only changes when the aim moves.
    bool turned = false;
    Engine::Vector3 turnedTo;
    while (true)
    {
        IDamageable* current = target.Get();
        const Engine::Vector3 position = transform.Position();
        Engine::Vector3 aim = AimOf(current, position);
        aim.y = position.y;
        // The threshold is compared with the squared distance: 0.3 units away gives 0.09 and hits,
        // 0.4 units away gives 0.16 and flies on. A dead or vanished target ends the flight
        // wherever the shot is.
        if (current == nullptr || current->IsDead() || (aim - position).SqrMagnitude() <= kHitThreshold)
        {
            _beforeHitted.Raise();
            if (current != nullptr)
            {
                current->TakeDamage(_damager.Get(), _damage);
            }
            OnHitted(current);
            co_return;
        }
        // Position and aim were read before this wait, so the first step after a pause still heads
        // for the earlier aim; the next pass reads the target anew.
        while (IsPaused())
        {
            co_yield Engine::Wait::Frame{};
        }
        // The step stops at the aim, so a fast shot does not jump past it. Speed 10 with a 0.02
        // second frame moves it 0.2 units at most.
        transform.SetPosition(Engine::Vector3::MoveTowards(position, aim, _speed * Engine::Time::DeltaTime()));
        if (!turned || !SamePoint(aim, turnedTo))
        {
            transform.LookAt(aim, kLookUp);
            turned = true;
            turnedTo = aim;
        }
        co_yield Engine::Wait::Frame{};
    }
}

Engine::Routine ParabolicBullet::DoMoveToTarget(Engine::Ref<IDamageable> target)
{
    Engine::Transform& transform = GetTransform();
    IDamageable* first = target.Get();
    Engine::Ref<Engine::Transform> targetRoot = first != nullptr ? first->Root() : nullptr;
    const Engine::Vector3 start = transform.Position();
    const Engine::Vector3 bulge = Direction(_parabolicDirection) * _height;
    float t = 0.0f;
    auto flying = [&] { return targetRoot.Get() != nullptr && target.Get() != nullptr && !target.Get()->IsDead(); };
    while (flying())
    {
        while (IsPaused())
        {
            co_yield Engine::Wait::Frame{};
        }
        // The target may have died or vanished during the pause, and its root is dereferenced
        // next.
        if (!flying())
        {
            break;
        }
        const Engine::Vector3 aim = targetRoot.Get()->Position();
        t += Engine::Time::DeltaTime() * Speed();
        // The last step usually overshoots: 0.98 plus 0.04 makes t 1.02, and the clamp puts the
        // shot exactly at the end of its path.
        const float c = std::clamp(t, 0.0f, 1.0f);
        // The line is drawn to the target's present position, so the arc bends after a moving
        // target. At c = 0.5 the sine is 1 and the full bulge applies, 2 units upward by default;
        // at c = 1 it fades to practically 0 and the shot meets the aim.
        const Engine::Vector3 next = start + (aim - start) * c + bulge * std::sin(c * std::numbers::pi_v<float>);
        transform.LookAt(next);
        transform.SetPosition(next);
        co_yield Engine::Wait::Frame{};
        // Checked after the wait, so the landing position stands for one frame before the damage
        // falls.
        if (t >= 1.0f)
        {
            break;
        }
    }
    // The splash goes first and can destroy the target, so the handle is read again only
    // afterwards. If the target was lost on the way, the splash goes off where the shot stopped.
    TriggerBeforeHit();
    IDamageable* current = target.Get();
    if (targetRoot.Get() != nullptr && current != nullptr)
    {
        current->TakeDamage(Damager(), GetDamage());
    }
    OnHitted(current);
}

void PiercingBullet::SetTarget(IDamageable* target, IDamager* from, Damage damage)
{
    _startPos = GetTransform().Position();
    Bullet::SetTarget(target, from, std::move(damage));
}

void PiercingBullet::OnHitted(IDamageable* /*damageable*/)
{
    TryPlayHitSound();
}

// Deals damage once per contact that begins; objects without a damageable and those of the
// damager's side are passed over.
void PiercingBullet::OnTriggerEnter(Engine::Collider& other)
{
    if (auto* damageable = other.GetGameObject().GetComponent<IDamageable>())
    {
        HitIfOpponent(*damageable);
    }
}

Engine::Routine PiercingBullet::DoMoveToTarget(Engine::Ref<IDamageable> target)
{
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 start = transform.Position();
    // Read once, so the target's later movement or death does not change the flight.
    const Engine::Vector3 direction = Direction(AimOf(target.Get(), start) - start);
    // The direction is fixed for the whole flight: the shot turns once, on its first step.
    bool turned = false;
    while (true)
    {
        // Checked before the step, so the flight can end slightly beyond the range. With range 10
        // and steps of 1, a shot at 9.5 (90.25 < 100) moves on to 10.5 and ends there.
        if ((transform.Position() - start).SqrMagnitude() >= _maxRange * _maxRange)
        {
            DestroyMe();
            co_return;
        }
        while (IsPaused())
        {
            co_yield Engine::Wait::Frame{};
        }
        transform.SetPosition(transform.Position() + direction * (Speed() * Engine::Time::DeltaTime()));
        if (!turned)
        {
            transform.LookAt(transform.Position() + direction);
            turned = true;
        }
        co_yield Engine::Wait::Frame{};
    }
}

void BoomerangBullet::Init(ActionStage::Character& character)
{
    Bullet::Init(character);
    // Needed before SetTarget: with the initial range of 0 the outward leg would be skipped.
    _maxRange = character.Meta().AttackRange;
}

void BoomerangBullet::SetTarget(IDamageable* target, IDamager* from, Damage damage)
{
    _startPos = GetTransform().Position();
    Bullet::SetTarget(target, from, std::move(damage));
}

void BoomerangBullet::OnHitted(IDamageable* /*damageable*/)
{
    TryPlayHitSound();
}

void BoomerangBullet::OnTriggerEnter(Engine::Collider& other)
{
    if (auto* damageable = other.GetGameObject().GetComponent<IDamageable>())
    {
        HitIfOpponent(*damageable);
    }
}

Engine::Routine BoomerangBullet::DoMoveToTarget(Engine::Ref<IDamageable> target)
{
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 start = transform.Position();
    const Engine::Vector3 direction = Direction(AimOf(target.Get(), start) - start);
    while ((transform.Position() - start).SqrMagnitude() < _maxRange * _maxRange)
    {
        while (IsPaused())
        {
            co_yield Engine::Wait::Frame{};
        }
        transform.SetPosition(transform.Position() + direction * (Speed() * Engine::Time::DeltaTime()));
        co_yield Engine::Wait::Frame{};
    }

    // Back to the thrower; a thrower that is gone or dead ends the flight where it turns.
    IDamager* thrower = Damager();
    if (thrower == nullptr || thrower->IsDead() || thrower->Root() == nullptr)
    {
        DestroyMe();
        co_return;
    }
    // The handle lets the loop notice that the thrower's root is gone, which ends the return on
    // the spot. A thrower that dies now but keeps its root is still flown to.
    Engine::Ref<Engine::Transform> home = thrower->Root();
    // Also a squared distance: 0.05 means the shot counts as caught at about 0.22 units.
    while (home.Get() != nullptr && (home.Get()->Position() - transform.Position()).SqrMagnitude() > kReturnThreshold)
    {
        while (IsPaused())
        {
            co_yield Engine::Wait::Frame{};
        }
        // The root can vanish during the pause above, after the loop condition was checked.
        if (Engine::Transform* homeNow = home.Get())
        {
            transform.SetPosition(Engine::Vector3::MoveTowards(transform.Position(), homeNow->Position(),
                                                               Speed() * Engine::Time::DeltaTime()));
        }
        co_yield Engine::Wait::Frame{};
    }
    DestroyMe();
}
} // namespace Core::Bullet
