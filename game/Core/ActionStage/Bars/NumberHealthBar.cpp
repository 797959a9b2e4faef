/*
 * Animates a health label by counting from the previous amount to the new one. A change stops the
 * running count and starts another, so one routine at a time writes the label.
 */
#include "Core/ActionStage/Bars/NumberHealthBar.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Routines/Wait.h"

namespace Core::ActionStage
{
void NumberHealthBar::InitHealth(std::shared_ptr<IHealth> health)
{
    Unbind();
    _health = std::move(health);
    if (!_health)
    {
        return;
    }
    _changedSubscription = _health->AmountChanged().Subscribe(this, [this] { OnHealthChanged(); });
    OnHealthChanged();
}

void NumberHealthBar::Unbind()
{
    _changedSubscription.Reset();
    _health.reset();
}

void NumberHealthBar::OnEnable()
{
    if (_health)
    {
        OnHealthChanged();
    }
}

void NumberHealthBar::OnDestroy()
{
    Unbind();
}

void NumberHealthBar::Show(float value)
{
    if (Engine::Text* label = _healthAmount.Get())
    {
        label->SetText(fmt::format("{}", static_cast<int>(std::nearbyint(value))));
    }
}

void NumberHealthBar::OnHealthChanged()
{
    const float to = _health->Amount();
    // This is the last target, not the number on screen. It starts at 0, so the first binding
    // counts up from 0.
    const float from = _currentAmount;
    // Updated even while inactive; on enabling, the count then runs from the amount to itself and
    // shows it directly.
    _currentAmount = to;
    StopRoutine(_counterRoutine);
    if (GetGameObject().ActiveInHierarchy())
    {
        _counterRoutine = StartRoutine(Count(from, to));
    }
}

Engine::Routine NumberHealthBar::Count(float from, float to)
{
    float elapsed = 0.0f;
    while (elapsed < kCountTime)
    {
        // Counting from 100 to 40, after 0.15 s of 0.3 s this shows 70.
        Show(from + (to - from) * std::clamp(elapsed / kCountTime, 0.0f, 1.0f));
        co_yield Engine::Wait::Frame{};
        elapsed += Engine::Time::DeltaTime();
    }
    // The loop ends before drawing full progress, so the exact target is written here.
    Show(to);
}
} // namespace Core::ActionStage
