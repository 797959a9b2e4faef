/*
 * Changes a health amount and tells listeners about it. Hits and heals pass through StoreAmount,
 * which rounds, clamps and reports only a noticeable change, while the setters write directly and
 * report each call. The queries at the end need only IHealth.
 */
#include "Core/ActionStage/Health/Health.h"

#include <algorithm>
#include <cmath>

#include "Core/ActionStage/Health/HealthExtensions.h"
#include "engine/Math/Mathf.h"

namespace Core::ActionStage
{
void Health::StoreAmount(float value)
{
    float before = _amount;
    // Rounding also settles tiny remainders: 0.0004 left after a hit becomes 0, so the owner
    // counts as dead.
    auto rounded = static_cast<float>(std::nearbyint(static_cast<double>(value) * 1000.0) / 1000.0);
    if (rounded < 0.0f)
    {
        rounded = 0.0f;
    }
    if (rounded > MaxAmount())
    {
        rounded = MaxAmount();
    }
    _amount = rounded;
    if (!Engine::Mathf::Approximately(_amount, before))
    {
        _amountChanged.Raise();
    }
}

void Health::TakeDamage(float damage)
{
    float old = _amount;
    StoreAmount(std::max(old - damage, _minAmount));
    if (!Engine::Mathf::Approximately(_amount, old))
    {
        // Reports the real loss, not the size of the hit: 8 damage on 5 left, with a minimum of 0,
        // gives 5.
        _damageTaken.Raise(old - _amount);
    }
}

void Health::AddAmount(float amount)
{
    if (amount <= 0.0f)
    {
        return;
    }
    float old = _amount;
    StoreAmount(old + amount);
    // Raised even at full health, then with 0.
    _healed.Raise(_amount - old);
}

void Health::SetMaxAmount(float value)
{
    _maxAmount = value;
    _amountChanged.Raise();
}

void Health::SetNewStats(float amount, float maxAmount)
{
    _amount = amount;
    _maxAmount = maxAmount;
    _amountChanged.Raise();
}

void Health::SetAmount(float healthAmount)
{
    _amount = healthAmount;
    _amountChanged.Raise();
}

float HealthExtensions::GetPercentage(const IHealth& health)
{
    return health.Amount() / health.MaxAmount();
}

bool HealthExtensions::IsFull(const IHealth& health)
{
    return Engine::Mathf::Approximately(health.Amount(), health.MaxAmount());
}

bool HealthExtensions::IsAlive(const IHealth& health)
{
    return health.Amount() > 0.0f;
}

bool HealthExtensions::IsDead(const IHealth& health)
{
    return Engine::Mathf::Approximately(health.Amount(), 0.0f);
}
} // namespace Core::ActionStage
