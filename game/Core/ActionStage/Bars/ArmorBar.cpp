/*
 * Shows an armor amount as a number and hides the root when none is left. InitHealth swaps the
 * bound object and its subscriptions, and each change leads to UpdateView, which needs a bound
 * health.
 */
#include "Core/ActionStage/Bars/ArmorBar.h"

#include <cmath>

#include <fmt/format.h>

namespace Core::ActionStage
{
void ArmorBar::InitHealth(std::shared_ptr<IHealth> health)
{
    Unbind();
    _health = std::move(health);
    if (!_health)
    {
        return;
    }
    _changedSubscription = _health->AmountChanged().Subscribe(this, [this] { UpdateView(); });
    _damageSubscription = _health->DamageTaken().Subscribe(this, [this](float damage) { OnDamageTaken(damage); });
    UpdateView();
}

void ArmorBar::Unbind()
{
    // The subscriptions go before the health, since dropping this share may destroy the object
    // they listen to.
    _changedSubscription.Reset();
    _damageSubscription.Reset();
    _health.reset();
}

void ArmorBar::OnEnable()
{
    if (_health)
    {
        UpdateView();
    }
}

void ArmorBar::OnDestroy()
{
    Unbind();
}

void ArmorBar::UpdateView()
{
    const float amount = _health->Amount();
    if (Engine::Text* label = _healthAmount.Get())
    {
        // Rounded up, so a remainder such as 0.2 reads 1 and not 0 while the bar is still shown.
        label->SetText(fmt::format("{}", static_cast<int>(std::ceil(amount))));
    }
    if (Engine::GameObject* root = _root.Get())
    {
        root->SetActive(amount > 0.0f);
    }
}
} // namespace Core::ActionStage
