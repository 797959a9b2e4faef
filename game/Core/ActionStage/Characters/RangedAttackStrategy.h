#pragma once

#include <memory>

#include "Core/ActionStage/Characters/CharacterAttackStrategy.h"
#include "Core/ActionStage/IFightSpawner.h"
#include "engine/Core/Transform.h"
#include "engine/DI/Injectable.h"

namespace Core::ActionStage
{
// Fires the skin's projectile from the spawn point; the projectile deals the damage.
class RangedAttackStrategy : public Engine::DI::Injectable<RangedAttackStrategy, CharacterAttackStrategy>
{
public:
    void Construct(std::shared_ptr<IFightSpawner> spawner) { _spawner = std::move(spawner); }
    void SetBulletSpawn(Engine::Ref<Engine::Transform> spawn) { _bulletSpawn = std::move(spawn); }

    void Attack(IDamageable& target, const Damage& damage) override;

private:
    Engine::Ref<Engine::Transform> _bulletSpawn;
    std::shared_ptr<IFightSpawner> _spawner;
};
} // namespace Core::ActionStage
