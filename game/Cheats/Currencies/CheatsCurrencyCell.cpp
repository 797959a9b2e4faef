/*
 * Lets a currency amount be set by typing it or by pressing a minimum or maximum button. All three
 * routes end in Submit, which turns the wanted total into a difference and spends or collects it.
 * The field is not rewritten after a successful request; the currency's change event does that
 * through Refresh. The wallet, the currency id and the controls must be set before Awake runs.
 */
#include "Cheats/Currencies/CheatsCurrencyCell.h"

#include <cstdint>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/EconomyServiceExtensions.h"
#include "Hollin/Economy/ProductSource.h"
#include "Hollin/Utils/NumberParsing.h"
#include "Progress/IGameCurrency.h"
#include "Progress/IWallet.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/InputField.h"

namespace Cheats::Currencies
{
void CheatsCurrencyCell::SetControls(Engine::Ref<Engine::InputField> amount, Engine::Ref<Engine::Button> min,
                                     Engine::Ref<Engine::Button> max)
{
    _inputFieldAmount = std::move(amount);
    _buttonMin = std::move(min);
    _buttonMax = std::move(max);
}

void CheatsCurrencyCell::Awake()
{
    // Looked up first: if this throws, no handler is attached and _currency stays null, which
    // Submit and Refresh both check.
    _currency = _wallet->GetCurrency(_currencyId);
    _changedSubscription = _currency->Changed().Subscribe(this, [this](int delta) { OnChanged(delta); });
    if (Engine::InputField* field = _inputFieldAmount.Get())
    {
        field->OnEndEdit.Add(this, &CheatsCurrencyCell::OnEndEdit);
    }
    if (Engine::Button* min = _buttonMin.Get())
    {
        min->OnClick().Add(this, &CheatsCurrencyCell::SubmitMin);
    }
    if (Engine::Button* max = _buttonMax.Get())
    {
        max->OnClick().Add(this, &CheatsCurrencyCell::SubmitMax);
    }
}

void CheatsCurrencyCell::Start()
{
    // Shows the starting amount, since the subscription only reports later changes.
    Refresh();
}

void CheatsCurrencyCell::OnChanged(int /*delta*/)
{
    Refresh();
}

void CheatsCurrencyCell::Refresh()
{
    if (Engine::InputField* field = _inputFieldAmount.Get(); field != nullptr && _currency)
    {
        field->SetTextWithoutNotify(std::to_string(_currency->Amount()));
    }
}

void CheatsCurrencyCell::Submit(const std::string& text)
{
    if (!_currency)
    {
        return;
    }
    int typed = 0;
    if (Hollin::Utils::NumberParsing::TryParseInt32(text, typed) != Hollin::Utils::NumberParsing::Result::Ok)
    {
        // Text that is not a 32-bit number is replaced by the real amount.
        Refresh();
        return;
    }
    int amount = _currency->Amount();
    if (typed == amount)
    {
        return;
    }
    // In 64 bits: the difference of two 32-bit amounts may not fit in 32.
    int64_t difference = static_cast<int64_t>(typed) - amount;
    // INT32_MIN itself is refused too, because its negation below would not fit in an int.
    if (difference <= INT32_MIN || difference > INT32_MAX)
    {
        Refresh();
        return;
    }
    // The sign picks the operation, and the product carries a positive amount. With 250 held,
    // typing 100 gives -150 and spends 150; typing 400 gives 150 and collects 150.
    if (difference < 0)
    {
        auto product = std::make_shared<Hollin::Economy::EconomyCurrency>(_currencyId, static_cast<int>(-difference));
        Hollin::Economy::EconomyServiceExtensions::Spend(*_economy, product,
                                                         Hollin::Economy::ProductSource("Debug", "DebugPopup"))
            .Forget();
    }
    else
    {
        auto product = std::make_shared<Hollin::Economy::EconomyCurrency>(_currencyId, static_cast<int>(difference));
        Hollin::Economy::EconomyServiceExtensions::Collect(*_economy, product, "Debug", nullptr,
                                                           Hollin::Economy::ResourceAddMode::Default)
            .Forget();
    }
}
} // namespace Cheats::Currencies
