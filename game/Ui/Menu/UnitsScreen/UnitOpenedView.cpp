/*
 * Keeps an unlocked unit's cell in step with its saved state and the wallet. Construct subscribes
 * to the hard currency and Show to the unit's updates; both events lead to UpdateUi, which redraws
 * and raises IndicatorUpdated. The payload stored by Show is also what a tap hands to the upgrade
 * popup. Construct must run before Show, which reads the units table.
 */
#include "Ui/Menu/UnitsScreen/UnitOpenedView.h"

#include <fmt/format.h>

#include "Hollin/Economy/CurrencyId.h"

namespace Ui::Menu
{
void UnitOpenedView::Setup(const Parts& parts)
{
    _labelLevel = parts.LabelLevel;
    _labelName = parts.LabelName;
    // Takes the handler off the old button first, so a second Setup with the same button does not
    // open two popups per tap.
    if (auto* old = _clickHandler.Get())
    {
        old->OnClick().Remove(this, &UnitOpenedView::OnClickOpenPopup);
    }
    // Hooked here, not on creation: a template adds the view (and wakes it) before its parts are set.
    _clickHandler = parts.ClickHandler;
    if (auto* button = _clickHandler.Get())
    {
        button->OnClick().Add(this, &UnitOpenedView::OnClickOpenPopup);
    }
    _upgradePopup = parts.UpgradePopup;
    _readyToUpgradeIndicator = parts.ReadyToUpgradeIndicator;
    _star = parts.Star;
    _skinView = parts.SkinView;
}

void UnitOpenedView::Construct(std::shared_ptr<Meta::UnitsMeta> unitsMeta,
                               std::shared_ptr<Hollin::Ui::PopUpManager> popupManager,
                               std::shared_ptr<Hollin::Economy::EconomyService> economy,
                               std::shared_ptr<Progress::IWallet> wallet)
{
    _unitsMeta = std::move(unitsMeta);
    _popupManager = std::move(popupManager);
    _economy = std::move(economy);
    _currency = wallet->GetCurrency(Hollin::Economy::CurrencyId::Hard);
    _currency->Changed().Add(this, &UnitOpenedView::OnCurrencyChanged);
}

void UnitOpenedView::Show(std::shared_ptr<Progress::ISavedUnit> unitData)
{
    // The view can be shown again with another unit; the old unit's updates must be cut off before
    // the payload that leads to it is replaced.
    if (_popupPayload)
    {
        _popupPayload->Data->Updated().Remove(this, &UnitOpenedView::UpdateUi);
    }
    const auto& meta = _unitsMeta->GetPlayerUnit(unitData->Id());
    // The aliasing shared_ptr points at this unit's entry but shares ownership of the whole units
    // table, so the payload keeps the table alive.
    _popupPayload.emplace(unitData, std::shared_ptr<const Meta::GroupedPlayerUnitMeta>(_unitsMeta, &meta));
    unitData->Updated().Add(this, &UnitOpenedView::UpdateUi);
    if (auto* label = _labelName.Get())
    {
        label->SetText(meta.Name);
    }
    if (auto* skin = _skinView.Get())
    {
        skin->Show(unitData->Id());
    }
    UpdateUi();
}

void UnitOpenedView::UpdateUi()
{
    // The currency can change before a unit has been shown; there is nothing to draw then.
    if (!_popupPayload)
    {
        return;
    }
    if (auto* label = _labelLevel.Get())
    {
        label->SetText(fmt::format("{} LVL", _popupPayload->Data->Level()));
    }
    if (auto* indicator = _readyToUpgradeIndicator.Get())
    {
        indicator->SetActive(IsReadyToUpgrade());
    }
    if (auto* star = _star.Get())
    {
        star->SetActive(_popupPayload->IsMaxLevel());
    }
    IndicatorUpdated.Raise();
}

bool UnitOpenedView::IsReadyToUpgrade() const
{
    if (!_popupPayload || _popupPayload->IsMaxLevel())
    {
        return false;
    }
    // Levels count from 1 and rows from 0: with 10 rows, level 3 reads its price from row 2, while
    // level 10 has already returned false above.
    const auto& row = _popupPayload->Meta->MetasByLevel().at(_popupPayload->Data->Level() - 1);
    return _economy->CanSpend(row.UpgradePrice());
}

void UnitOpenedView::OnClickOpenPopup()
{
    if (!_popupPayload)
    {
        return;
    }
    _popupManager->ShowPopup(_upgradePopup, *_popupPayload);
}

void UnitOpenedView::OnCurrencyChanged(int /*delta*/)
{
    UpdateUi();
}

void UnitOpenedView::OnDestroy()
{
    Unsubscribe();
}

void UnitOpenedView::Unsubscribe()
{
    if (_popupPayload)
    {
        _popupPayload->Data->Updated().Remove(this, &UnitOpenedView::UpdateUi);
    }
    if (_currency)
    {
        _currency->Changed().Remove(this, &UnitOpenedView::OnCurrencyChanged);
    }
}
} // namespace Ui::Menu
