/*
 * Declares a field that edits one currency of the level's wallet. The wallet, currency id and
 * input field are to be set before Awake, which attaches the edit handler and looks up the
 * currency.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Engine
{
class InputField;
}

namespace Progress
{
class IGameCurrency;
class ILocalWallet;
} // namespace Progress

namespace Cheats::Wallet
{
// Edits one in-level currency: a typed amount is reached by adding the difference to the level's wallet.
class LocalCurrencyInputField : public Engine::DI::Injectable<LocalCurrencyInputField>
{
public:
    void Construct(std::shared_ptr<Progress::ILocalWallet> localWallet) { _localWallet = std::move(localWallet); }
    void SetCurrencyId(std::string currencyId) { _currencyId = std::move(currencyId); }
    void SetInputField(Engine::Ref<Engine::InputField> field) { _inputField = std::move(field); }

    // Takes the wanted total, not an amount to add.
    void Submit(const std::string& text);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();
    void OnEndEdit(const std::string& text) { Submit(text); }

    std::string _currencyId;
    Engine::Ref<Engine::InputField> _inputField;
    std::shared_ptr<Progress::ILocalWallet> _localWallet;
    // Null until Awake has looked it up; OnEnable, Submit and Refresh do nothing to the currency
    // or field while it is null.
    std::shared_ptr<Progress::IGameCurrency> _currency;
    Engine::Subscription _changedSubscription;
    // True between a successful OnEnable and the next OnDisable, so OnDisable resets only a
    // subscription that was made.
    bool _subscribed = false;
};
} // namespace Cheats::Wallet
