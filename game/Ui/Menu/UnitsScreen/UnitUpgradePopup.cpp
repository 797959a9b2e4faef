/*
 * Fills the upgrade popup from a unit's payload and runs the purchase of its next level. Show
 * stores the payload, subscribes UpdateUi to the unit's Updated() event and fills the views, so
 * later changes of the unit redraw them until OnDisable unsubscribes. A click starts UpgradeAsync,
 * which pays the price and, on success, only vibrates and animates; the new numbers are left to
 * the Updated() subscription. Setup has to run before Awake, and the services must be injected
 * before Show or a click.
 */
#include "Ui/Menu/UnitsScreen/UnitUpgradePopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Economy/ProductSource.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Economy/UnitUpgrade.h"

namespace Ui::Menu
{
namespace
{
const std::string kSourceName = "UnitUpgrade";
const std::string kSourcePlacement = "UnitUpgradePopup";

// A null reference is skipped, so a popup without this label still fills its other views; SetShown
// and SetStat do the same.
void SetText(const Engine::Ref<Engine::Text>& label, const std::string& text)
{
    if (auto* target = label.Get())
    {
        target->SetText(text);
    }
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown)
{
    if (auto* target = object.Get())
    {
        target->SetActive(shown);
    }
}

void SetStat(const Engine::Ref<UnitStatView>& view, float current, float next)
{
    if (auto* target = view.Get())
    {
        target->SetValue(current, next);
    }
}
} // namespace

void UnitUpgradePopup::Setup(const Parts& parts)
{
    _buttonUpgrade = parts.ButtonUpgrade;
    _labelLevel = parts.LabelLevel;
    _skinView = parts.SkinView;
    _labelCardsCount = parts.LabelCardsCount;
    _cardsProgress = parts.CardsProgress;
    _labelName = parts.LabelName;
    _labelDescription = parts.LabelDescription;
    _rootDefault = parts.RootDefault;
    _rootMaxLvl = parts.RootMaxLvl;
    _labelPrice = parts.LabelPrice;
    _animation = parts.Animation;
    _clipUpgrade = parts.ClipUpgrade;
    _hp = parts.Hp;
    _dmg = parts.Dmg;
    _cd = parts.Cd;
    _spd = parts.Spd;
}

void UnitUpgradePopup::Awake()
{
    if (auto* button = _buttonUpgrade.Get())
    {
        button->onClick().Add(this, &UnitUpgradePopup::OnClickUpgrade);
    }
}

Engine::Button* UnitUpgradePopup::ButtonUpgrade() const
{
    auto* button = _buttonUpgrade.Get();
    return button != nullptr ? button->Button() : nullptr;
}

void UnitUpgradePopup::Show(UnitPopupPayload payload)
{
    // The popup can be shown again while it still holds a unit: without this removal, changes of
    // the earlier unit would go on calling UpdateUi.
    if (_payload)
    {
        _payload->Data->Updated().Remove(this, &UnitUpgradePopup::UpdateUi);
    }
    _payload = std::move(payload);
    _payload->Data->Updated().Add(this, &UnitUpgradePopup::UpdateUi);

    GetGameObject().SetActive(true);
    SetText(_labelName, _payload->Meta->Name);
    SetText(_labelDescription, _payload->Meta->Description);
    if (auto* skin = _skinView.Get())
    {
        skin->Show(_payload->Data->Id());
    }
    UpdateUi();
}

void UnitUpgradePopup::UpdateUi()
{
    if (!_payload)
    {
        return;
    }
    const auto& rows = _payload->Meta->MetasByLevel();
    const int level = _payload->Data->Level();
    const int count = static_cast<int>(rows.size());
    SetText(_labelLevel, fmt::format("{} LVL", level));
    // An empty table has no row to read, and the clamps below would get an upper bound of -1, so
    // only the level label changes.
    if (count == 0)
    {
        return;
    }

    // A saved level outside the table reads as its nearest row rather than past the end.
    const auto& now = rows[static_cast<size_t>(std::clamp(level - 1, 0, count - 1))];
    // Rows start at level 1, so index level is the next one. With 5 rows, level 3 compares rows[2]
    // with rows[3]; at level 5 both clamp to rows[4] and the stats show no gain.
    const auto& next = rows[static_cast<size_t>(std::clamp(level, 0, count - 1))];
    SetStat(_hp, static_cast<float>(now.Meta.Health), static_cast<float>(next.Meta.Health));
    SetStat(_cd, now.Meta.AttackCooldown, next.Meta.AttackCooldown);
    SetStat(_dmg, now.Meta.Damage, next.Meta.Damage);
    SetStat(_spd, now.Meta.MoveSpeed, next.Meta.MoveSpeed);

    const bool isMax = level >= count;
    SetShown(_rootDefault, !isMax);
    SetShown(_rootMaxLvl, isMax);
    const int cards = _payload->Data->Cards();
    // The top level has no next price: the cards show as a bare count, the bar is full, and the
    // price label and button state are left as they were.
    if (isMax)
    {
        SetText(_labelCardsCount, fmt::format("{}", cards));
        if (auto* bar = _cardsProgress.Get())
        {
            bar->SetFillAmount(1.0f);
        }
        return;
    }

    const auto& price = now.UpgradePrice();
    int needed = 0;
    int hard = 0;
    bool foundCards = false;
    bool foundHard = false;
    // Only the first card entry and the first Hard entry are displayed, while CanSpend below gets
    // the whole list. With 5 cards held and 20 needed the label reads 5/20 and the bar fills to
    // 0.25.
    for (const auto& product : price)
    {
        if (!foundCards && std::dynamic_pointer_cast<const Hollin::Economy::UnitCards>(product))
        {
            needed = product->Amount();
            foundCards = true;
        }
        if (!foundHard && product->Id() == Hollin::Economy::CurrencyId::Hard)
        {
            hard = product->Amount();
            foundHard = true;
        }
    }
    SetText(_labelCardsCount, fmt::format("{}/{}", cards, needed));
    if (auto* bar = _cardsProgress.Get())
    {
        // A level that asks for no cards shows a full bar instead of dividing by zero.
        bar->SetFillAmount(needed > 0 ? static_cast<float>(cards) / static_cast<float>(needed) : 1.0f);
    }
    if (auto* button = _buttonUpgrade.Get())
    {
        button->SetActiveState(_economy->CanSpend(price));
    }
    SetText(_labelPrice, fmt::format("{}", hard));
}

void UnitUpgradePopup::OnClickUpgrade()
{
    UpgradeAsync().Forget();
}

Engine::Task<> UnitUpgradePopup::UpgradeAsync()
{
    if (!_payload || _payload->IsMaxLevel())
    {
        co_return;
    }
    auto payload = *_payload;
    // The price belongs to the current level's row, the one UpdateUi shows: at level 3 that is
    // index 2.
    const auto& row = payload.Meta->MetasByLevel().at(static_cast<size_t>(payload.Data->Level() - 1));
    Hollin::Economy::ProductList toSpend = row.UpgradePrice();
    Hollin::Economy::ProductList toReceive;
    toReceive.push_back(std::make_shared<Hollin::Economy::UnitUpgrade>(payload.Meta->Id));
    Hollin::Economy::ProductSource source(kSourceName, kSourcePlacement);
    auto purchase = _economy->BuyProductAsync(std::move(toSpend), std::move(toReceive), std::move(source),
                                              Hollin::Economy::ResourceAddMode::Default);
    auto transaction = co_await purchase;
    if (!transaction->Success())
    {
        co_return;
    }
    _vibrationsService->Vibrate(Hollin::Vibrations::VibrationType::Medium);
    if (auto* skin = _skinView.Get())
    {
        skin->PlayUpgradeAnim();
    }
    if (auto* animation = _animation.Get(); animation != nullptr && _clipUpgrade)
    {
        animation->Play(_clipUpgrade->Name());
    }
}

void UnitUpgradePopup::OnDisable()
{
    // The payload itself stays, so Payload() still answers after the popup is hidden; Show
    // subscribes again.
    if (_payload)
    {
        _payload->Data->Updated().Remove(this, &UnitUpgradePopup::UpdateUi);
    }
}
} // namespace Ui::Menu
