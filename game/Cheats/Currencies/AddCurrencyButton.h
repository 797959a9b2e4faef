/*
 * Declares a button that holds a currency id, an amount and the economy service. Both Construct
 * and SetGrant should have run before the first click, since the click handler dereferences the
 * service and builds its product from the other two.
 */
#pragma once

#include <memory>
#include <string>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Hollin::Economy
{
class EconomyService;
}

namespace Cheats::Currencies
{
// Grants a fixed amount of a saved currency, past its caps.
class AddCurrencyButton : public Engine::DI::Injectable<AddCurrencyButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Hollin::Economy::EconomyService> economy) { _economy = std::move(economy); }
    void SetGrant(std::string currencyId, int amount)
    {
        _currencyId = std::move(currencyId);
        _amount = amount;
    }

protected:
    void OnClicked() override;

private:
    std::string _currencyId;
    // Stays 0 until SetGrant is called.
    int _amount = 0;
    std::shared_ptr<Hollin::Economy::EconomyService> _economy;
};
} // namespace Cheats::Currencies
