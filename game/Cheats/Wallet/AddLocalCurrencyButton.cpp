/*
 * Adds the configured amount to the local wallet on a click, under the default add mode, without
 * waiting for the result.
 */
#include "Cheats/Wallet/AddLocalCurrencyButton.h"

#include "Hollin/Economy/EconomyCurrency.h"
#include "Progress/ILocalWallet.h"

namespace Cheats::Wallet
{
void AddLocalCurrencyButton::OnClicked()
{
    auto currency = std::make_shared<Hollin::Economy::EconomyCurrency>(_currencyId, _amount);
    _wallet->Add(currency, "debug", Hollin::Economy::ResourceAddMode::Default).Forget();
}
} // namespace Cheats::Wallet
