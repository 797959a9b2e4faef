/*
 * Writes a currency amount through the pattern and picks the icon by the currency's id.
 */
#include "Ui/RewardsView/CurrencyRewardView.h"

#include "Hollin/Utils/CompositeFormatter.h"

namespace Ui::RewardsView
{
void CurrencyRewardView::Setup(Engine::Text* labelCount, Engine::Image* icon, std::string pattern)
{
    _labelCount = labelCount;
    _icon = icon;
    _pattern = std::move(pattern);
}

void CurrencyRewardView::Show(const std::shared_ptr<const Hollin::Economy::EconomyCurrency>& product)
{
    // Null is how the generic Show passes on a product of another class; the view then keeps its
    // last content.
    if (!product)
    {
        return;
    }
    if (auto* label = _labelCount.Get())
    {
        label->SetText(Hollin::Utils::CompositeFormatter::Format(_pattern, {product->Amount()}));
    }
    auto* icon = _icon.Get();
    const auto* config = _currenciesView ? _currenciesView->GetConfig(product->Id()) : nullptr;
    // Without a config entry the earlier sprite stays.
    if (icon != nullptr && config != nullptr)
    {
        icon->SetSprite(config->Icon);
    }
}
} // namespace Ui::RewardsView
