/*
 * Deals the damage of a unit's attack: a direct blow with optional splash, a bullet that carries
 * the damage to its target, and a blast when the unit dies. The two Attack methods read the
 * attacking unit through _character, and the explosion is driven by that unit's Died event. Hits
 * can kill or destroy other units while a loop is still running, so both area effects collect
 * handles first and resolve each one again just before hitting it.
 */
#include <vector>

#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/Characters/CharacterOnDeathExplosion.h"
#include "Core/ActionStage/Characters/MeleeAttackStrategy.h"
#include "Core/ActionStage/Characters/RangedAttackStrategy.h"
#include "Core/Bullet/Bullet.h"
#include "engine/Math/Quaternion.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"

namespace Core::ActionStage
{
void MeleeAttackStrategy::Attack(IDamageable& target, const Damage& damage)
{
    // Dereferenced without a check, so the owning unit has to be set before the first attack.
    Character& character = *_character;
    Engine::Ref<IDamageable> targetRef = &target;
    target.TakeDamage(&character, damage);
    const float aoe = character.Meta().AOERange;
    if (aoe <= 0.0f)
    {
        return;
    }
    const ActionStage::Team team = character.Team();
    // Handles, because a hit can destroy what a later collider belongs to.
    std::vector<Engine::Ref<IDamageable>> victims;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(character.GetTransform().Position(), aoe))
    {
        // Colliders without a damageable component, the attacker's own team and the main target,
        // which has already been hit, are left out.
        auto* damageable = collider->GetGameObject().GetComponent<IDamageable>();
        if (damageable != nullptr && damageable->Team() != team && damageable != targetRef.Get())
        {
            victims.emplace_back(damageable);
        }
    }
    for (const auto& victim : victims)
    {
        if (IDamageable* alive = victim.Get())
        {
            alive->TakeDamage(&character, damage);
        }
    }
}

void RangedAttackStrategy::Attack(IDamageable& target, const Damage& damage)
{
    // With no bullet in the skin or no spawner the attack ends here and deals nothing.
    const auto& bulletTemplate = Skin().Bullet;
    if (bulletTemplate == nullptr || _spawner == nullptr)
    {
        return;
    }
    Character& character = *_character;
    Engine::Transform* spawn = _bulletSpawn.Get();
    Engine::Vector3 position = spawn != nullptr ? spawn->Position() : character.GetTransform().Position();
    Engine::GameObject& object = _spawner->Spawn(*bulletTemplate, position, Engine::Quaternion::Identity());
    auto* bullet = object.GetComponent<Bullet::Bullet>();
    if (bullet == nullptr)
    {
        return;
    }
    bullet->Init(character);
    // The damage is handed to the bullet; nothing is dealt to the target in this method.
    bullet->SetTarget(&target, &character, damage);
}

void CharacterOnDeathExplosion::Setup(Engine::Ref<Character> character, float damage, float radius)
{
    _character = std::move(character);
    _damage = damage;
    _radius = radius;
    if (Character* unit = _character.Get())
    {
        _diedSubscription = unit->Died().Subscribe(this, [this] { Explode(); });
    }
}

void CharacterOnDeathExplosion::Explode()
{
    Character* self = _character.Get();
    if (self == nullptr)
    {
        return;
    }
    // Walk a snapshot: the hits below kill units, and each death takes its unit (and, through further
    // explosions, others) out of the live registry.
    const std::vector<Engine::Ref<Character>> snapshot = Character::All().Snapshot();
    const Engine::Vector3 centre = self->GetTransform().Position();
    const float radiusSquared = _radius * _radius;
    // Runs from the latest added unit to the earliest. Liveness is tested on each step, because a
    // kill here can set off another explosion, nested inside TakeDamage, that kills units still
    // ahead in the snapshot.
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    {
        Character* other = it->Get();
        if (other == nullptr || other == self || !other->IsAlive() || other->Team() == self->Team())
        {
            continue;
        }
        if ((other->GetTransform().Position() - centre).SqrMagnitude() <= radiusSquared)
        {
            other->TakeDamage(self, Damage(_damage));
        }
    }
}
} // namespace Core::ActionStage
