/*
 * Draws a health on two sliders and a label. Each change first updates the front slider and the
 * label at once; then, if the object is active, it restarts two routines, one that hides a full
 * bar after a delay and one that lets the second slider fall to the new value. The second slider's
 * own value serves as the memory of what was shown before.
 */
#include "Core/ActionStage/Bars/HealthBar.h"

#include <cmath>

#include <fmt/format.h>

#include "Core/ActionStage/Health/HealthExtensions.h"
#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "engine/Routines/Wait.h"

namespace Core::ActionStage
{
namespace
{
// The parameters are taken by value because the coroutine outlives the call; they are kept in its
// frame until it resumes.
Engine::Routine HideAfter(float seconds, std::shared_ptr<IHealth> health, Engine::Ref<Engine::GameObject> root)
{
    co_yield Engine::Wait::Seconds{seconds};
    if (Engine::GameObject* rootObject = root.Get())
    {
        // Checked again after the wait: the root is hidden only if the health is at its maximum at
        // that moment.
        rootObject->SetActive(health->Amount() != health->MaxAmount());
    }
}
} // namespace

void HealthBar::InitHealth(std::shared_ptr<IHealth> health)
{
    Unbind();
    _health = std::move(health);
    // Binding null just unbinds and leaves the last drawn values in place.
    if (!_health)
    {
        return;
    }
    _changedSubscription = _health->AmountChanged().Subscribe(this, [this] { OnHealthChanged(); });
    _damageSubscription = _health->DamageTaken().Subscribe(this, [this](float damage) { OnDamageTaken(damage); });
    OnHealthChanged();
}

void HealthBar::Unbind()
{
    _changedSubscription.Reset();
    _damageSubscription.Reset();
    _health.reset();
}

void HealthBar::OnEnable()
{
    if (_health)
    {
        OnHealthChanged();
    }
}

void HealthBar::OnDestroy()
{
    Unbind();
}

void HealthBar::UpdateView()
{
    const float amount = _health->Amount();
    const float maxAmount = _health->MaxAmount();
    if (HpSlider* slider = _slider.Get())
    {
        // The maximum goes first, because only SetValue recomputes the fill.
        slider->SetMaxValue(maxAmount);
        slider->SetValue(amount);
    }
    if (HpSlider* slider = _sliderDamage.Get())
    {
        // Only the maximum is set here; the old value must survive for OnHealthChanged to start
        // the trailing from.
        slider->SetMaxValue(maxAmount);
    }
    if (Engine::Text* label = _healthAmount.Get())
    {
        const auto shown = static_cast<int>(std::ceil(amount));
        if (_showMaxHealth)
        {
            label->SetText(fmt::format("{}/{}", shown, static_cast<int>(std::nearbyint(maxAmount))));
        }
        else
        {
            label->SetText(fmt::format("{}", shown));
        }
    }
}

void HealthBar::OnHealthChanged()
{
    UpdateView();
    if (!GetGameObject().ActiveInHierarchy())
    {
        // While inactive, only the values are updated; OnEnable runs this method again and takes
        // care of the routines.
        return;
    }

    StopRoutine(_hideRoutine);
    if (HealthExtensions::IsFull(*_health))
    {
        _hideRoutine = StartRoutine(HideAfter(TimeToHide, _health, _root));
    }
    else if (Engine::GameObject* root = _root.Get())
    {
        root->SetActive(true);
    }

    // Stopped before the value is read, so a second hit during the slide continues from where the
    // trailing slider stands.
    StopRoutine(_damageRoutine);
    HpSlider* trailing = _sliderDamage.Get();
    HpSlider* front = _slider.Get();
    if (trailing == nullptr || front == nullptr)
    {
        return;
    }
    const float oldValue = trailing->Value();
    const float newValue = front->Value();
    // After healing there is no loss to show, so the trailing slider jumps up with the front one.
    if (oldValue < newValue)
    {
        trailing->SetValue(newValue);
        return;
    }
    Engine::Ref<HpSlider> trailingRef = *trailing;
    _damageRoutine = StartRoutine(Hollin::Utils::CoroutinePresets::LerpAction(
        SecondSliderLerpTime,
        [trailingRef, oldValue, newValue](float progress)
        {
            if (HpSlider* slider = trailingRef.Get())
            {
                // Going from 80 to 50, half progress gives 80 - 30 * 0.5 = 65, and full progress
                // gives 50.
                slider->SetValue(oldValue - (oldValue - newValue) * progress);
            }
        }));
}
} // namespace Core::ActionStage
