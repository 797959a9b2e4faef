/*
 * Keeps an input field and a local currency in step while the component is enabled. Awake finds
 * the currency, OnEnable and OnDisable open and close the subscription, and Submit sends edits to
 * the wallet.
 */
#include "Cheats/Wallet/LocalCurrencyInputField.h"

#include <cstdint>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Utils/NumberParsing.h"
#include "Progress/IGameCurrency.h"
#include "Progress/ILocalWallet.h"
#include "engine/Ui/InputField.h"

namespace Cheats::Wallet
{
void LocalCurrencyInputField::Awake()
{
    if (Engine::InputField* field = _inputField.Get())
    {
        field->OnEndEdit.Add(this, &LocalCurrencyInputField::OnEndEdit);
    }
    _currency = _localWallet->GetCurrency(_currencyId);
}

void LocalCurrencyInputField::OnEnable()
{
    if (!_currency)
    {
        return;
    }
    _changedSubscription = _currency->Changed().Subscribe([this](int) { Refresh(); });
    _subscribed = true;
    // Catches up with changes made while the component was disabled and not subscribed.
    Refresh();
}

void LocalCurrencyInputField::OnDisable()
{
    if (_subscribed)
    {
        _changedSubscription.Reset();
        _subscribed = false;
    }
}

void LocalCurrencyInputField::Submit(const std::string& text)
{
    if (!_currency)
    {
        return;
    }
    int typed = 0;
    if (Hollin::Utils::NumberParsing::TryParseInt32(text, typed) == Hollin::Utils::NumberParsing::Result::Ok)
    {
        // Computed in 64 bits because two 32-bit amounts can differ by more than an int holds.
        // With 50 held, typing 30 adds -20.
        int64_t difference = static_cast<int64_t>(typed) - _currency->Amount();
        if (difference > INT32_MIN && difference <= INT32_MAX)
        {
            auto currency =
                std::make_shared<Hollin::Economy::EconomyCurrency>(_currencyId, static_cast<int>(difference));
            _localWallet->Add(currency, "Debug", Hollin::Economy::ResourceAddMode::Default).Forget();
        }
    }
    // Runs on rejected text as well, so the field falls back to the amount really held.
    Refresh();
}

void LocalCurrencyInputField::Refresh()
{
    if (Engine::InputField* field = _inputField.Get(); field != nullptr && _currency)
    {
        field->SetTextWithoutNotify(std::to_string(_currency->Amount()));
    }
}
} // namespace Cheats::Wallet
