/*
 * Declares a button that pairs a currency id and amount with the level's wallet. The wallet must
 * be injected before a click, because the handler uses it without a null check.
 */
#pragma once

#include <memory>
#include <string>

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/DI/Injectable.h"

namespace Progress
{
class ILocalWallet;
}

namespace Cheats::Wallet
{
// Adds a fixed amount of an in-level currency.
class AddLocalCurrencyButton : public Engine::DI::Injectable<AddLocalCurrencyButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Progress::ILocalWallet> wallet) { _wallet = std::move(wallet); }
    // Replaces both values together; the next click uses the new pair.
    void SetGrant(std::string currencyId, int amount)
    {
        _currencyId = std::move(currencyId);
        _amount = amount;
    }

protected:
    void OnClicked() override;

private:
    std::string _currencyId;
    int _amount = 0;
    std::shared_ptr<Progress::ILocalWallet> _wallet;
};
} // namespace Cheats::Wallet
