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
        auto& changed = _wallet->GetCurrency(entry->Id())->Changed();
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
    if (!_meta || fight == nullptr || !fight->IsRunning() || !Pay())
    {
        return;
    }
    if (!fight->SpawnAlly(*_meta))
    {
        Refund(_meta->ShopPrice());
        return;
    }
    _vibrationsService->Vibrate(Hollin::Vibrations::VibrationType::Light);
    if (auto* animation = _animation.Get(); animation != nullptr && _clipBuy)
    {
        animation->Play(_clipBuy->Name());
    }
}

bool CharacterBuyCell::Pay()
{
    const auto& price = _meta->ShopPrice();
    if (!Progress::LocalWalletExtensions::CanSpend(*_wallet, price))
    {
        return false;
    }
    std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>> spent;
    for (const auto& entry : price)
    {
        if (!entry)
        {
            continue;
        }
        // The local wallet answers at once.
        auto spend = _wallet->TrySpend(entry);
        if (!spend.IsCompleted() || !spend.Result()->Success())
        {
            Refund(spent);
            return false;
        }
        spent.push_back(entry);
    }
    return true;
}

void CharacterBuyCell::Refund(const std::vector<std::shared_ptr<Hollin::Economy::EconomyCurrency>>& spent)
{
    for (const auto& entry : spent)
    {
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
