#pragma once

#include "Core/ActionStage/Health/Damage.h"
#include "Core/ActionStage/Health/IDamageObject.h"

namespace Core::ActionStage
{
class IDamager;

// Takes hits: units and towers.
class IDamageable : public virtual IDamageObject
{
public:
    virtual void TakeDamage(IDamager* from, const Damage& damage) = 0;
};
} // namespace Core::ActionStage
