/*
 * Lets observers read a health and follow its changes without knowing its class. Healing and
 * setting a minimum are possible here; dealing damage is not part of the interface.
 */
#pragma once

#include "engine/Events/EventView.h"

namespace Core::ActionStage
{
// A health as the bars see it.
class IHealth
{
public:
    virtual ~IHealth() = default;
    [[nodiscard]] virtual Engine::EventView<> AmountChanged() = 0;
    [[nodiscard]] virtual Engine::EventView<float> DamageTaken() = 0;
    [[nodiscard]] virtual Engine::EventView<float> Healed() = 0;
    [[nodiscard]] virtual float MaxAmount() const = 0;
    [[nodiscard]] virtual float Amount() const = 0;
    virtual void AddAmount(float amount) = 0;
    virtual void SetMinAmount(float amount) = 0;
};
} // namespace Core::ActionStage
