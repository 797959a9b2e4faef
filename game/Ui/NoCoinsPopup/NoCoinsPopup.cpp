/*
 * Shows the coin reward and trades a rewarded video for it. Show keeps the payload so that
 * GetInfoPayload can report how the popup was opened; a click runs BuyCoins, which puts the video
 * on the spending side of a purchase and the coins on the receiving side.
 */
#include "Ui/NoCoinsPopup/NoCoinsPopup.h"

#include <fmt/format.h>

#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "Meta/Constants.h"
#include "engine/Core/GameObject.h"

namespace Ui::NoCoinsPopup
{
void NoCoinsPopup::Awake()
{
    if (auto* button = _button.Get())
    {
        button->OnClick().Add(this, &NoCoinsPopup::OnVideoClicked);
    }
}

void NoCoinsPopup::Show(NoCoinsPopupPayload payload)
{
    _payload = payload;
    if (auto* label = _labelReward.Get())
    {
        // The pattern is known only at run time, hence fmt::runtime: a malformed one throws here
        // instead of failing the build.
        label->SetText(fmt::format(fmt::runtime(_pattern), Meta::Constants::RvCoinsReward));
    }
    GetGameObject().SetActive(true);
}

Hollin::Utils::ObjectDictionary NoCoinsPopup::GetInfoPayload() const
{
    auto info = PayloadedPopup::GetInfoPayload();
    if (auto* interact = Hollin::Utils::DictionaryExtensions::GetOrAddDictByKey(info, "interact_data"))
    {
        (*interact)["IsAutoOpen"] = _payload.IsAutoOpen;
    }
    return info;
}

void NoCoinsPopup::OnVideoClicked()
{
    BuyCoins().Forget();
}

Engine::Task<> NoCoinsPopup::BuyCoins()
{
    auto video = std::make_shared<Hollin::Economy::RewardedVideo>(kVideoSource, kVideoType);
    // The amount is the same constant Show prints, so the offer and the payment agree.
    auto coins = std::make_shared<Hollin::Economy::EconomyCurrency>(std::string(Hollin::Economy::CurrencyId::Soft),
                                                                    Meta::Constants::RvCoinsReward, false);
    auto publisherData = std::make_shared<Hollin::Utils::ObjectDictionary>(video->QuarloAdditionalData);
    Hollin::Economy::ProductSource source(kVideoType, kVideoSource, std::move(publisherData));
    Hollin::Economy::ProductList toSpend{video};
    Hollin::Economy::ProductList toReceive{coins};
    auto purchase = _economy->BuyProductAsync(std::move(toSpend), std::move(toReceive), std::move(source),
                                              Hollin::Economy::ResourceAddMode::Force);
    auto transaction = co_await purchase;
    // Without a successful purchase the popup stays open, so the player can tap again.
    if (transaction->Success())
    {
        Close();
    }
}
} // namespace Ui::NoCoinsPopup
