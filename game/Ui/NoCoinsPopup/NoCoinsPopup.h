/*
 * Offers coins for watching a video, in a popup with one label and one button. Setup has to come
 * before Awake, which subscribes the button then present, and Construct before the first click,
 * since the purchase goes through the economy service.
 */
#pragma once

#include <memory>
#include <string>

#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Ui/PopupManager/PayloadedPopup.h"
#include "Ui/NoCoinsPopup/NoCoinsPopupPayload.h"
#include "engine/Async/Task.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace Ui::NoCoinsPopup
{
// Offers "soft" coins for a rewarded video; closes once the video has paid.
class NoCoinsPopup : public Engine::DI::Injectable<NoCoinsPopup, Hollin::Ui::PayloadedPopup<NoCoinsPopupPayload>>
{
public:
    // The video takes these two as source, type and the purchase source takes them as type,
    // source, so mind the order when changing either call.
    static constexpr const char* kVideoSource = "NoCoinsPopup";
    static constexpr const char* kVideoType = "RVAddCoins";

    void Construct(std::shared_ptr<Hollin::Economy::EconomyService> economy) { _economy = std::move(economy); }
    // pattern: the reward text, {0} the coins.
    void Setup(Engine::Text* labelReward, Engine::Button* button, std::string pattern)
    {
        _labelReward = labelReward;
        _button = button;
        _pattern = std::move(pattern);
    }

    void Show(NoCoinsPopupPayload payload) override;
    [[nodiscard]] Hollin::Utils::ObjectDictionary GetInfoPayload() const override;

    [[nodiscard]] Engine::Button* VideoButton() const { return _button.Get(); }

protected:
    void Awake() override;

private:
    void OnVideoClicked();
    Engine::Task<> BuyCoins();

    Engine::Ref<Engine::Text> _labelReward;
    Engine::Ref<Engine::Button> _button;
    std::string _pattern = "{0}";
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
    // Starts as not auto-opened, which GetInfoPayload reports until Show stores another value.
    NoCoinsPopupPayload _payload;
};
} // namespace Ui::NoCoinsPopup
