/*
 * Writes the number of cards through the pattern, then the unit's name and figure, found by the
 * product's id.
 */
#include "Ui/RewardsView/UnitCardsRewardView.h"

#include "Hollin/Utils/CompositeFormatter.h"

namespace Ui::RewardsView
{
void UnitCardsRewardView::Setup(Engine::Text* labelCount, Engine::Text* labelName, Menu::UnitSkinView* skin,
                                std::string pattern)
{
    _labelCount = labelCount;
    _labelName = labelName;
    _skin = skin;
    _pattern = std::move(pattern);
}

void UnitCardsRewardView::Show(const std::shared_ptr<const Hollin::Economy::UnitCards>& product)
{
    if (!product)
    {
        return;
    }
    if (auto* label = _labelCount.Get())
    {
        label->SetText(Hollin::Utils::CompositeFormatter::Format(_pattern, {product->Amount()}));
    }
    // The lookup comes after the count is written, so when it throws for an unknown unit the new
    // count stands beside the old name and figure.
    const auto& unit = _unitsMeta->GetPlayerUnit(product->Id());
    if (auto* name = _labelName.Get())
    {
        name->SetText(unit.Name);
    }
    if (auto* skin = _skin.Get())
    {
        skin->Show(product->Id());
    }
}
} // namespace Ui::RewardsView
