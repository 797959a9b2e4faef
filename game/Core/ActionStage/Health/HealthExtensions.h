#pragma once

#include "Core/ActionStage/Health/IHealth.h"

namespace Core::ActionStage
{
// The queries everybody asks of a health.
class HealthExtensions
{
public:
    // Amount / MaxAmount: a fraction, not finite for a maximum of 0.
    [[nodiscard]] static float GetPercentage(const IHealth& health);
    [[nodiscard]] static bool IsFull(const IHealth& health);
    [[nodiscard]] static bool IsAlive(const IHealth& health);
    [[nodiscard]] static bool IsDead(const IHealth& health);
    static void Heal(IHealth& health, float amount) { health.AddAmount(amount); }
};
} // namespace Core::ActionStage
