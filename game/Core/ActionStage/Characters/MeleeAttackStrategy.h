#pragma once

#include "Core/ActionStage/Characters/CharacterAttackStrategy.h"

namespace Core::ActionStage
{
// Hits the target, and with a splash radius every other opposing damageable around the attacker.
class MeleeAttackStrategy : public CharacterAttackStrategy
{
public:
    void Attack(IDamageable& target, const Damage& damage) override;
};
} // namespace Core::ActionStage
