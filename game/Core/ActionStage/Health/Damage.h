/*
 * Bundles a hit's amount with its stun, which defaults to an empty id and no duration; there are
 * no setters.
 */
#pragma once

#include "Core/ActionStage/Health/DamageStun.h"

namespace Core::ActionStage
{
// What one hit carries.
class Damage
{
public:
    explicit Damage(float amount, DamageStun stun = {}) : _amount(amount), _stun(std::move(stun)) {}

    [[nodiscard]] float Amount() const { return _amount; }
    [[nodiscard]] const DamageStun& Stun() const { return _stun; }

private:
    float _amount;
    DamageStun _stun;
};
} // namespace Core::ActionStage
