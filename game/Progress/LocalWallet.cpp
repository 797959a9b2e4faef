/*
 * Holds one level's currencies in memory and answers additions and spending with a completed or
 * failed response. Both look the currency up by id and end in GameCurrency::Add, whose result
 * picks the response; additions also raise an event, while spending and SetAmount do not raise it.
 */
#include "Progress/LocalWallet.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Hollin/Economy/FailedEconomyResponse.h"
#include "Progress/Negated.h"
#include "engine/Log/Log.h"

namespace Progress
{
using Hollin::Economy::EconomyCurrency;
using Hollin::Economy::ResourceAddMode;
using Hollin::Economy::ResponsePtr;

LocalWallet::LocalWallet(std::shared_ptr<const Meta::ICurrencyConfig> currencyConfigs)
    : _currencyConfigs(std::move(currencyConfigs))
{
    for (const auto& meta : _currencyConfigs->Configs())
    {
        _gameCurrencies.push_back(
            std::make_shared<GameCurrency>(std::make_shared<SavedCurrency>(meta.Id(), meta.DefaultAmount()), meta));
    }
}

// Returns the first match and throws rather than returning null, so the callers dereference the
// result without a check.
std::shared_ptr<GameCurrency> LocalWallet::Get(std::string_view id) const
{
    for (const auto& currency : _gameCurrencies)
    {
        if (currency->Id() == id)
        {
            return currency;
        }
    }
    Engine::Log::Error("Failed To Find Resource With Id: " + std::string(id));
    throw std::out_of_range("Sequence contains no matching element");
}

GameCurrencyPtr LocalWallet::GetCurrency(std::string_view id) const
{
    return Get(id);
}

Engine::Task<ResponsePtr> LocalWallet::Add(std::shared_ptr<EconomyCurrency> currency, std::string source,
                                           ResourceAddMode addMode)
{
    auto gameCurrency = Get(currency->Id());
    const bool accepted = gameCurrency->Add(currency->Amount(), currency->Silent(), addMode);
    // Handlers run before the response is returned and get the requested currency, refused or not.
    // An unknown id has already thrown in Get, so it raises nothing.
    _added.Raise(WalletAddResult(currency, std::move(source)));
    if (!accepted)
    {
        co_return Hollin::Economy::FailedEconomyResponse::Make();
    }
    co_return Hollin::Economy::CompletedEconomyResponse::Make();
}

Engine::Task<ResponsePtr> LocalWallet::TrySpend(std::shared_ptr<EconomyCurrency> currency)
{
    auto gameCurrency = Get(currency->Id());
    // A price of 30 goes in as -30. There is no separate balance check here: the currency's own
    // refusal decides the response.
    if (!gameCurrency->Add(Negated(currency->Amount()), currency->Silent(), ResourceAddMode::Default))
    {
        co_return Hollin::Economy::FailedEconomyResponse::Make();
    }
    co_return Hollin::Economy::CompletedEconomyResponse::Make();
}

void LocalWallet::SetAmount(std::string_view currencyId, int amount)
{
    Get(currencyId)->SetAmount(amount);
}
} // namespace Progress
