#pragma once

#include <memory>

#include "Core/ActionStage/Health/IHealth.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Text.h"

namespace Core::ActionStage
{
// A number that counts to the health's amount over 0.3 s on every change.
class NumberHealthBar : public Engine::Component
{
public:
    static constexpr float kCountTime = 0.3f;

    void SetHealthAmountLabel(Engine::Ref<Engine::Text> label) { _healthAmount = std::move(label); }

    // Binds a health (ownership shared); a health bound earlier is let go of first.
    void InitHealth(std::shared_ptr<IHealth> health);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Unbind();
    void OnHealthChanged();
    void Show(float value);
    Engine::Routine Count(float from, float to);

    Engine::Ref<Engine::Text> _healthAmount;
    std::shared_ptr<IHealth> _health;
    Engine::Subscription _changedSubscription;
    Engine::RoutineHandle _counterRoutine;
    float _currentAmount = 0.0f;
};
} // namespace Core::ActionStage
