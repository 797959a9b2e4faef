/*
 * Shows a unit for sale and carries out its purchase. Show binds the cell to a unit and subscribes
 * to the currencies of its price, so each wallet change refreshes the price text and button state.
 * A click starts Buy, which awaits Pay, then spawns the ally and refunds the price if the spawn is
 * refused. Construct and Setup must both come before Show.
 */
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyCell.h"

#include <fmt/format.h>

#include "Progress/LocalWalletExtensions.h"

namespace Ui::InGame
{
namespace
{
constexpr const char* kRefundSource = "CharacterBuyRefund";
}

void CharacterBuyCell::Construct(std::shared_ptr<Progress::ILocalWallet> wallet,
                                 std::shared_ptr<Core::ActionStage::FightView> fightView,
                                 std::shared_ptr<Core::Configs::CharacterSkinsConfig> characterSkins,
                                 std::shared_ptr<Progress::IUnitsProgress> progress,
                                 std::shared_ptr<Hollin::Vibrations::IVibrationsService> vibrationsService)
{
    _wallet = std::move(wallet);
    // Held as a Ref and not as shared ownership, so each use checks Get() for null.
    _fightView = fightView.get();
    _characterSkins = std::move(characterSkins);
    _progress = std::move(progress);
    _vibrationsService = std::move(vibrationsService);
}

void CharacterBuyCell::Setup(const Parts& parts)
{
    _buttonBuy = parts.ButtonBuy;
    _labelPrice = parts.LabelPrice;
    _labelLevel = parts.LabelLevel;
    _pricePattern = parts.PricePattern;
    _rootOpened = parts.RootOpened;
    _rootClosed = parts.RootClosed;
    _skinView = parts.SkinView;
    _animation = parts.Animation;
    _clipBuy = parts.ClipBuy;
}

void CharacterBuyCell::Awake()
{
    // Setup has to have supplied the button by now, or no click handler is attached.
    if (auto* button = _buttonBuy.Get(); button != nullptr && button->Button() != nullptr)
    {
        button->onClick().Add(this, &CharacterBuyCell::OnBuyClicked);
    }
}

Engine::Button* CharacterBuyCell::ButtonBuy() const
{
    auto* button = _buttonBuy.Get();
    return button != nullptr ? button->Button() : nullptr;
}

void CharacterBuyCell::Show(const ::Meta::PlayerUnitMeta& meta)
{
    // Must run while _meta still holds the previous unit, because Subscribe walks that unit's
    // price. After the assignment the old currencies would keep their handlers. On the first Show
    // _meta is empty and this does nothing.
    Subscribe(false);
    _meta = meta;
    if (auto* label = _labelLevel.Get())
    {
        label->SetText(fmt::format("{} LVL", meta.Level));
    }
    if (auto* skin = _skinView.Get())
    {
        skin->Show(meta.Meta.Id);
    }
    _data = _progress->GetUnit(meta.Meta.Id);
    const bool unlocked = _data->IsUnlocked();
    if (auto* opened = _rootOpened.Get())
    {
        opened->SetActive(unlocked);
    }
    if (auto* closed = _rootClosed.Get())
    {
        closed->SetActive(!unlocked);
    }
    Subscribe(true);
    RefreshPrice();
}

void CharacterBuyCell::Subscribe(bool subscribe)
{
    if (!_meta)
    {
        return;
    }
    for (const auto& entry : _meta->ShopPrice())
    {
        if (!entry)
        {
            continue;
        }
        auto changed = _wallet->GetCurrency(entry->Id())->Changed();
        if (subscribe)
        {
            changed.Add(this, &CharacterBuyCell::OnCurrencyChanged);
        }
        else
        {
            changed.Remove(this, &CharacterBuyCell::OnCurrencyChanged);
        }
    }
}

void CharacterBuyCell::OnCurrencyChanged(int /*delta*/)
{
    // The delta is not needed: the text and the button state depend on the whole price, so both
    // are rebuilt.
    RefreshPrice();
}

void CharacterBuyCell::RefreshPrice()
{
    if (!_meta)
    {
        return;
    }
    std::string text;
    for (const auto& entry : _meta->ShopPrice())
    {
        if (!entry)
        {
            continue;
        }
        if (!text.empty())
        {
            text += '\n';
        }
        // The pattern is known only at run time, hence fmt::runtime; a malformed one throws. With
        // "{1}<sprite name={0}>", id "gold" and amount 50 the line reads "50<sprite name=gold>".
        // Entries go on separate lines.
        text += fmt::format(fmt::runtime(_pricePattern), entry->Id(), entry->Amount());
    }
    if (auto* label = _labelPrice.Get())
    {
        label->SetText(text);
    }
    if (auto* button = _buttonBuy.Get())
    {
        button->SetActiveState(Progress::LocalWalletExtensions::CanSpend(*_wallet, _meta->ShopPrice()));
    }
}

void CharacterBuyCell::OnBuyClicked()
{
    auto* fight = _fightView.Get();
    // Outside a running fight the spawn would be refused: the price is not taken at all.
    if (!_meta || fight == nullptr || !fight->IsRunning())
    {
        return;
    }
    Buy(Engine::Ref<CharacterBuyCell>(this)).Forget();
}

// Static and given a Ref because the cell may be destroyed while the payment is awaited. The
// caller has already checked that _meta is set.
Engine::Task<> CharacterBuyCell::Buy(Engine::Ref<CharacterBuyCell> self)
{
    // A copy, since Show may put another unit in _meta during the wait. The ally spawned and the
    // price refunded must belong to the unit that was paid for.
    const auto meta = *self->_meta;
    Engine::Task<bool> pay = Pay(self, meta.ShopPrice());
    const bool paid = co_await pay;
    auto* cell = self.Get();
    if (!paid || cell == nullptr)
    {
        co_return;
    }
    // Looked up again because the fight may have ended during the payment. The spawn result
    // decides whether the price is kept.
    auto* fight = cell->_fightView.Get();
    if (fight == nullptr || !fight->SpawnAlly(meta))
    {
        cell->Refund(meta.ShopPrice());
        co_return;
    }
    cell->_vibrationsService->Vibrate(Hollin::Vibrations::VibrationType::Light);
    if (auto* animation = cell->_animation.Get(); animation != nullptr && cell->_clipBuy)
    {
        animation->Play(cell->_clipBuy->Name());
    }
}

Engine::Task<bool> CharacterBuyCell::Pay(Engine::Ref<CharacterBuyCell> self,
                                         std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>> price)
{
    // The shared copy keeps the wallet alive across the awaits, even if the cell goes away. The
    // price is taken by value for the same reason.
    auto wallet = self->_wallet;
    // Checks the whole price first, so an ordinary shortfall ends here with nothing taken.
    if (!Progress::LocalWalletExtensions::CanSpend(*wallet, price))
    {
        co_return false;
    }
    // Holds what has been taken so far. With a price of 50 gold and 3 gems, a refusal of the gems
    // leaves the 50 gold here to be given back.
    std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>> spent;
    for (const auto& entry : price)
    {
        if (!entry)
        {
            continue;
        }
        // Awaited: a wallet that answers later still takes exactly this price, and a refusal gives back the rest.
        auto spend = wallet->TrySpend(entry);
        auto response = co_await spend;
        if (!response || !response->Success())
        {
            if (auto* cell = self.Get())
            {
                cell->Refund(spent);
            }
            co_return false;
        }
        spent.push_back(entry);
    }
    co_return true;
}

void CharacterBuyCell::Refund(const std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>>& spent)
{
    for (const auto& entry : spent)
    {
        // Buy passes the unit's full price, which may hold null entries; the list from Pay has
        // none.
        if (entry)
        {
            _wallet
                ->Add(std::make_shared<Hollin::Economy::EconomyCurrency>(entry->Id(), entry->Amount(), false),
                      kRefundSource, Hollin::Economy::ResourceAddMode::Force)
                .Forget();
        }
    }
}
} // namespace Ui::InGame
