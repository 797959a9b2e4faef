#pragma once

#include <memory>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Engine
{
class Button;
class InputField;
} // namespace Engine

namespace Hollin::Economy
{
class EconomyService;
}

namespace Progress
{
class IGameCurrency;
class IWallet;
} // namespace Progress

namespace Cheats::Currencies
{
// Edits one saved currency: a typed amount is reached by collecting or spending the difference through the
// economy, so saving and analytics follow as for a player. The field shows the amount after every change.
class CheatsCurrencyCell : public Engine::DI::Injectable<CheatsCurrencyCell>
{
public:
    static constexpr const char* kMinText = "0";
    static constexpr const char* kMaxText = "99999";

    void Construct(std::shared_ptr<Progress::IWallet> wallet, std::shared_ptr<Hollin::Economy::EconomyService> economy)
    {
        _wallet = std::move(wallet);
        _economy = std::move(economy);
    }
    void SetCurrencyId(std::string currencyId) { _currencyId = std::move(currencyId); }
    void SetControls(Engine::Ref<Engine::InputField> amount, Engine::Ref<Engine::Button> min,
                     Engine::Ref<Engine::Button> max);

    // What ending an edit with that text does.
    void Submit(const std::string& text);

protected:
    // Throws (logged by the wallet) for a currency id the wallet does not hold.
    void Awake() override;
    void Start() override;

private:
    void Refresh();
    void OnChanged(int delta);
    void OnEndEdit(const std::string& text) { Submit(text); }
    void SubmitMin() { Submit(kMinText); }
    void SubmitMax() { Submit(kMaxText); }

    std::string _currencyId;
    Engine::Ref<Engine::InputField> _inputFieldAmount;
    Engine::Ref<Engine::Button> _buttonMin;
    Engine::Ref<Engine::Button> _buttonMax;
    std::shared_ptr<Progress::IWallet> _wallet;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
    std::shared_ptr<Progress::IGameCurrency> _currency;
    Engine::Subscription _changedSubscription;
};
} // namespace Cheats::Currencies
