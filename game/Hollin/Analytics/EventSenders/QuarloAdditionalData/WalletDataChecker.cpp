#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/WalletDataChecker.h"

#include <algorithm>
#include <string>

#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Utils/TypeExtensions.h"

namespace Hollin::Analytics
{
WalletDataChecker::WalletDataChecker(std::shared_ptr<Progress::IWallet> wallet) : _wallet(std::move(wallet))
{
    const auto& held = _wallet->GetAll();
    for (const std::string& id : Utils::TypeExtensions::GetConstValues<Economy::CurrencyId>())
    {
        // The in-level ids are declared beside the saved ones but never held by the wallet: skip them rather than
        // fail the lookup.
        const bool holds = std::any_of(held.begin(), held.end(), [&](const auto& c) { return c && c->Id() == id; });
        if (!holds)
        {
            continue;
        }
        auto currency = _wallet->GetCurrency(id);
        _subscriptions.push_back(currency->Changed().Subscribe([this](int) { RaiseChanged(); }));
        _currencies.push_back(currency);
        RaiseChanged();
        if (id == Economy::CurrencyId::Hard)
        {
            _hardCurrency = currency;
        }
    }
}

void WalletDataChecker::RaiseChanged()
{
    if (_changed.HasSubscribers())
    {
        _changed.Raise();
    }
}
} // namespace Hollin::Analytics
