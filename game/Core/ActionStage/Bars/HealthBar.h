#pragma once

#include <memory>

#include "Core/ActionStage/Bars/HpSlider.h"
#include "Core/ActionStage/Health/IHealth.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Text.h"

namespace Core::ActionStage
{
// Shows a health with a front slider, a slider trailing behind after a loss, and a label.
class HealthBar : public Engine::Component
{
public:
    static constexpr float TimeToHide = 1e11f;
    static constexpr float SecondSliderLerpTime = 0.5f;

    void SetRoot(Engine::Ref<Engine::GameObject> root) { _root = std::move(root); }
    void SetSlider(Engine::Ref<HpSlider> slider) { _slider = std::move(slider); }
    void SetSliderDamage(Engine::Ref<HpSlider> slider) { _sliderDamage = std::move(slider); }
    void SetHealthAmountLabel(Engine::Ref<Engine::Text> label) { _healthAmount = std::move(label); }
    void SetShowMaxHealth(bool show) { _showMaxHealth = show; }

    // Binds a health (the bar shares its ownership); a health bound earlier is let go of first.
    void InitHealth(std::shared_ptr<IHealth> health);
    [[nodiscard]] const std::shared_ptr<IHealth>& BoundHealth() const { return _health; }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    virtual void OnDamageTaken(float /*damage*/) {}

private:
    void Unbind();
    void OnHealthChanged();
    void UpdateView();

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<HpSlider> _slider;
    Engine::Ref<HpSlider> _sliderDamage;
    Engine::Ref<Engine::Text> _healthAmount;
    bool _showMaxHealth = false;
    std::shared_ptr<IHealth> _health;
    Engine::Subscription _changedSubscription;
    Engine::Subscription _damageSubscription;
    Engine::RoutineHandle _hideRoutine;
    Engine::RoutineHandle _damageRoutine;
};
} // namespace Core::ActionStage
