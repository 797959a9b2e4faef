/*
 * Sells a talent upgrade per click for the hard currency. UpdateUI and UpgradeAsync both build on
 * GetCurrentPrice, CanPay and SelectTalentToUpgrade, so the button's look and the purchase follow
 * the same rules. Construct stores the services and subscribes to the currency, Awake connects the
 * click, and a currency change redraws the button. The drawn talent is not stored between calls:
 * SelectTalentToUpgrade makes a new draw each time.
 */
#include "Ui/Menu/TalentsScreen/TalentUpgradeButton.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyServiceExtensions.h"
#include "Hollin/Economy/ProductSource.h"
#include "Hollin/Economy/TalentUpgrade.h"
#include "Hollin/Utils/Weightable/WeightableExtensions.h"
#include "Hollin/Utils/Weightable/WeightedItem.h"
#include "engine/Log/Log.h"

namespace Ui::Menu
{
namespace
{
const std::string kSource = "TalentUpgrade";

// CanPay and UpgradeAsync both use this, so the amount checked and the amount spent have the same
// form.
Hollin::Economy::ProductPtr HardOf(int amount)
{
    return std::make_shared<Hollin::Economy::EconomyCurrency>(std::string(Hollin::Economy::CurrencyId::Hard), amount,
                                                              false);
}
} // namespace

void TalentUpgradeButton::Setup(const Parts& parts)
{
    _button = parts.Button;
    _labelPrice = parts.LabelPrice;
    _root = parts.Root;
    _upgradePopup = parts.UpgradePopup;
    _indicator = parts.Indicator;
}

void TalentUpgradeButton::Construct(std::shared_ptr<Meta::BaseStats> baseStats,
                                    std::shared_ptr<Hollin::Economy::EconomyService> economy,
                                    std::shared_ptr<Progress::ITalentsProgress> talentsProgress,
                                    std::shared_ptr<Hollin::Ui::PopUpManager> popupManager,
                                    std::shared_ptr<Progress::IWallet> wallet)
{
    _baseStats = std::move(baseStats);
    _economy = std::move(economy);
    _talentsProgress = std::move(talentsProgress);
    _popupManager = std::move(popupManager);
    _currency = wallet->GetCurrency(Hollin::Economy::CurrencyId::Hard);
    // OnDestroy removes this again, so the currency does not call a destroyed button.
    _currency->Changed().Add(this, &TalentUpgradeButton::OnCurrencyChanged);
}

void TalentUpgradeButton::Awake()
{
    if (auto* button = _button.Get())
    {
        button->onClick().Add(this, &TalentUpgradeButton::OnClicked);
    }
    // UpdateUI reads the injected services; a set _currency means Construct has stored them.
    if (_currency)
    {
        UpdateUI();
    }
}

void TalentUpgradeButton::OnDestroy()
{
    if (_currency)
    {
        _currency->Changed().Remove(this, &TalentUpgradeButton::OnCurrencyChanged);
    }
}

Engine::Button* TalentUpgradeButton::Button() const
{
    auto* button = _button.Get();
    return button != nullptr ? button->Button() : nullptr;
}

int TalentUpgradeButton::GetCurrentPrice() const
{
    const auto& ladder = _baseStats->TalentUpgradePrice();
    // Without this exit an empty ladder would give the clamp below an upper bound of -1 and there
    // would be no entry to read.
    if (ladder.empty())
    {
        return 0;
    }
    int total = 0;
    for (const auto& talent : _talentsProgress->GetAll())
    {
        total += talent.Data->Level();
    }
    // With a ladder of 10, 20, 30, talents at levels 1 and 0 add up to 1 and the price is 20; a
    // total of 7 is held at index 2 and costs 30.
    return ladder[static_cast<size_t>(std::clamp(total, 0, static_cast<int>(ladder.size()) - 1))];
}

bool TalentUpgradeButton::SelectTalentToUpgrade(std::optional<Progress::TalentInfo>& talentInfo) const
{
    std::vector<Hollin::Utils::WeightedItem<Progress::TalentInfo>> candidates;
    for (auto& talent : _talentsProgress->GetAll())
    {
        const int level = talent.Data->Level();
        const auto& rows = talent.Meta->StatsByLevel();
        // A table with a gap in its levels has no row for the next level: that talent is not drawn.
        if (level < talent.Meta->MaxLevel && level >= 0 && level < static_cast<int>(rows.size()))
        {
            // Row 0 is level 1, so the row at the current level describes the next one: a talent
            // at level 2 is weighted by row 2, which is level 3.
            const float weight = rows[static_cast<size_t>(level)].Weight();
            candidates.emplace_back(std::move(talent), weight);
        }
    }
    // Cleared before the empty check, so a false result leaves no talent from an earlier call
    // behind.
    talentInfo.reset();
    if (candidates.empty())
    {
        return false;
    }
    if (const auto* drawn = Hollin::Utils::WeightableExtensions::GetWeightedItem(candidates))
    {
        talentInfo = drawn->Value();
    }
    // True means there were candidates; talentInfo is still empty if the draw returned null, so a
    // caller that needs the talent checks both.
    return true;
}

bool TalentUpgradeButton::CanPay(int price) const
{
    // Without a price ladder there is no upgrade to sell (the balance import reports it), not a free one.
    if (_baseStats->TalentUpgradePrice().empty())
    {
        return false;
    }
    return Hollin::Economy::EconomyServiceExtensions::CanSpend(*_economy, HardOf(price));
}

bool TalentUpgradeButton::CanUpgrade() const
{
    if (!CanPay(GetCurrentPrice()))
    {
        return false;
    }
    std::optional<Progress::TalentInfo> talent;
    return SelectTalentToUpgrade(talent);
}

void TalentUpgradeButton::UpdateUI()
{
    const int price = GetCurrentPrice();
    if (auto* label = _labelPrice.Get())
    {
        label->SetText(fmt::format("{}", price));
    }
    const bool affordable = CanPay(price);
    if (auto* button = _button.Get())
    {
        button->SetActiveState(affordable);
    }
    if (auto* indicator = _indicator.Get())
    {
        indicator->SetActive(affordable);
    }
    // Only the yes or no counts here: the talent is dropped, and a click draws its own.
    std::optional<Progress::TalentInfo> talent;
    const bool canGrow = SelectTalentToUpgrade(talent);
    if (auto* root = _root.Get())
    {
        root->SetActive(canGrow);
    }
    // Raised last, so listeners find the label, button and indicator already updated.
    IndicatorUpdated.Raise();
}

void TalentUpgradeButton::OnClicked()
{
    UpgradeAsync().Forget();
}

Engine::Task<> TalentUpgradeButton::UpgradeAsync()
{
    const int price = GetCurrentPrice();
    if (!CanPay(price))
    {
        co_return;
    }
    std::optional<Progress::TalentInfo> talent;
    const bool found = SelectTalentToUpgrade(talent);
    if (!found || !talent)
    {
        Engine::Log::Error("Not Found Talent To upgrade");
        co_return;
    }
    Hollin::Economy::ProductList toSpend;
    toSpend.push_back(HardOf(price));
    Hollin::Economy::ProductList toReceive;
    // The purchase names the talent drawn above by its id, and the popup shows that same talent
    // after the await.
    toReceive.push_back(std::make_shared<Hollin::Economy::TalentUpgrade>(talent->Data->Id()));
    Hollin::Economy::ProductSource source(kSource, kSource);
    auto purchase = _economy->BuyProductAsync(std::move(toSpend), std::move(toReceive), std::move(source),
                                              Hollin::Economy::ResourceAddMode::Force);
    auto transaction = co_await purchase;
    if (!transaction->Success())
    {
        co_return;
    }
    _popupManager->ShowPopup(_upgradePopup, *talent);
    // The price depends on the total of all levels, so the button is redrawn once the purchase has
    // succeeded.
    UpdateUI();
}
} // namespace Ui::Menu
