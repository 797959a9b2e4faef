/*
 * Sells a new draw of gears at a price that climbs with each use. A click fixes the current price
 * and starts Reroll, which spends the money, respawns the gears and moves on to the next step;
 * Prepare sets the ladder back to its start. The label is redrawn on every change of stage, money
 * or step that affects it, and OnGameStart must run first for money changes to be heard.
 */
#include "Core/GameGrid/Reroll/RerollButton.h"

#include <algorithm>
#include <string>

#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Vibrations/IVibrationsService.h"
#include "Meta/BaseStats.h"
#include "Progress/ILocalWallet.h"
#include "Progress/LocalWalletExtensions.h"
#include "engine/Ui/Text.h"

namespace Core::GameGrid
{
namespace
{
constexpr const char* kMoney = "money";
}

void RerollButton::Construct(std::shared_ptr<GearSpawner> gearSpawner, std::shared_ptr<Meta::BaseStats> baseStats,
                             std::shared_ptr<Progress::ILocalWallet> wallet,
                             std::shared_ptr<Hollin::Vibrations::IVibrationsService> vibrationsService)
{
    _gearSpawner = std::move(gearSpawner);
    _baseStats = std::move(baseStats);
    _wallet = std::move(wallet);
    _vibrationsService = std::move(vibrationsService);
}

void RerollButton::Setup(Engine::Text* labelPrice, Engine::Color colorDefault, Engine::Color colorNotEnough)
{
    _labelPrice = labelPrice;
    _colorDefault = colorDefault;
    _colorNotEnough = colorNotEnough;
}

void RerollButton::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    // A restarted level starts again on the same button: listen once.
    if (_money)
    {
        // Has to happen before _money is replaced, or the old currency object would keep its
        // subscription.
        _money->Changed().Remove(this, &RerollButton::OnMoneyChanged);
    }
    _money = _wallet->GetCurrency(kMoney);
    _money->Changed().Add(this, &RerollButton::OnMoneyChanged);
}

void RerollButton::OnStageStart(GameLoop::GameplayStage stage,
                                const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/)
{
    if (stage == GameLoop::GameplayStage::Prepare)
    {
        // Reset before UpdateUi, which reads the counter for the price.
        _useCounter = 0;
        UpdateUi();
    }
}

bool RerollButton::HasPrices() const
{
    return _baseStats && !_baseStats->Reroll().Price().empty();
}

int RerollButton::GetCurrentPrice() const
{
    if (!HasPrices())
    {
        return 0;
    }
    const auto& prices = _baseStats->Reroll().Price();
    const int last = static_cast<int>(prices.size()) - 1;
    // The counter is clamped to the ladder: with prices 10, 20, 40 a counter of 1 gives 20, and 2
    // or 7 both give 40.
    return prices[static_cast<size_t>(std::min(std::max(_useCounter, 0), last))];
}

bool RerollButton::CanReroll() const
{
    if (!HasPrices() || !_wallet)
    {
        return false;
    }
    return Progress::LocalWalletExtensions::CanSpend(
        *_wallet, {std::make_shared<Hollin::Economy::EconomyCurrency>(kMoney, GetCurrentPrice(), false)});
}

void RerollButton::UpdateUi()
{
    if (auto* label = _labelPrice.Get())
    {
        label->SetText(std::to_string(GetCurrentPrice()));
        // An empty ladder shows 0 in the not-enough colour, since CanReroll is false then.
        label->SetColor(CanReroll() ? _colorDefault : _colorNotEnough);
    }
}

void RerollButton::OnMoneyChanged(int /*delta*/)
{
    UpdateUi();
}

void RerollButton::OnClicked()
{
    if (!HasPrices())
    {
        return;
    }
    // The price is passed by value, so the spend uses the one current at the click.
    Reroll(Engine::Ref<RerollButton>(this), GetCurrentPrice()).Forget();
}

// Static with a Ref because the button may be destroyed while the spend is awaited; after the
// await, only the re-checked pointer is used.
Engine::Task<> RerollButton::Reroll(Engine::Ref<RerollButton> self, int price)
{
    // The shared copy keeps the wallet alive across the await even if the button goes away.
    auto wallet = self->_wallet;
    auto spend = wallet->TrySpend(std::make_shared<Hollin::Economy::EconomyCurrency>(kMoney, price, false));
    auto response = co_await spend;
    auto* button = self.Get();
    if (button == nullptr || !response || !response->Success())
    {
        // A failed spend leaves gears and counter alone, so the next try costs the same.
        co_return;
    }
    button->_vibrationsService->Vibrate(Hollin::Vibrations::VibrationType::Light);
    button->_gearSpawner->Respawn();
    ++button->_useCounter;
    // A redraw caused by the money change can still have used the old counter; this one shows the
    // next price.
    button->UpdateUi();
}
} // namespace Core::GameGrid
