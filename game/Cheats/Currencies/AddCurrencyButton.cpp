/*
 * Turns a click into a grant of the configured currency through the economy service, without
 * waiting for it to finish.
 */
#include "Cheats/Currencies/AddCurrencyButton.h"

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/EconomyServiceExtensions.h"

namespace Cheats::Currencies
{
void AddCurrencyButton::OnClicked()
{
    // Built anew on each click, so a later SetGrant takes effect from the next click.
    auto product = std::make_shared<Hollin::Economy::EconomyCurrency>(_currencyId, _amount);
    Hollin::Economy::EconomyServiceExtensions::Collect(*_economy, product, "debug", nullptr,
                                                       Hollin::Economy::ResourceAddMode::Force)
        .Forget();
}
} // namespace Cheats::Currencies
