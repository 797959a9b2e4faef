#pragma once

#include "Core/ActionStage/Health/IHealth.h"

namespace Core::ActionStage
{
// Hit points (or armor). Hits and heals keep the amount rounded half to even at three decimals and between 0 and
// the maximum, hits also not below the minimum; the raw setters store what they are given.
class Health final : public IHealth
{
public:
    explicit Health(float amount) : _amount(amount), _maxAmount(amount) {}
    Health(float amount, float maxAmount) : _amount(amount), _maxAmount(maxAmount) {}

    [[nodiscard]] Engine::EventView<> AmountChanged() override { return _amountChanged; }
    [[nodiscard]] Engine::EventView<float> DamageTaken() override { return _damageTaken; }
    [[nodiscard]] Engine::EventView<float> Healed() override { return _healed; }
    [[nodiscard]] float MaxAmount() const override { return _maxAmount * _healthMultiplier; }
    [[nodiscard]] float Amount() const override { return _amount; }
    void AddAmount(float amount) override;
    void SetMinAmount(float amount) override { _minAmount = amount; }

    // Lowers the amount, not below the minimum; raises AmountChanged, then DamageTaken(lost) when it changed.
    void TakeDamage(float damage);
    void SetMaxAmount(float value);
    void SetNewStats(float amount, float maxAmount);
    void SetAmount(float healthAmount);

private:
    void StoreAmount(float value);

    Engine::Event<> _amountChanged;
    Engine::Event<float> _damageTaken;
    Engine::Event<float> _healed;
    float _amount;
    float _maxAmount;
    float _healthMultiplier = 1.0f;
    float _minAmount = 0.0f;
};
} // namespace Core::ActionStage
