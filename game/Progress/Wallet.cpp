/*
 * Keeps the player's currency balances by pairing saved records with their configured entries, and
 * answers the economy's add, spend and merge requests. The constructor adds missing records to the
 * repository first and then builds the list that later lookups search. Adding and spending both
 * end in GameCurrency::Add, the latter with the amount negated, and its bool result picks the
 * completed or the failed response. Balance changes made here do not start a save; that takes a
 * call to Save.
 */
#include "Progress/Wallet.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Hollin/Economy/FailedEconomyResponse.h"
#include "Meta/CurrencyConfigsExtensions.h"
#include "Progress/Negated.h"
#include "engine/Log/Log.h"

namespace Progress
{
using Hollin::Economy::EconomyCurrency;
using Hollin::Economy::ProductList;
using Hollin::Economy::ResourceAddMode;
using Hollin::Economy::ResponsePtr;

Wallet::Wallet(std::shared_ptr<Hollin::DataSaving::IRepository<SavedCurrency>> repository,
               std::shared_ptr<const Meta::ICurrencyConfig> currencyConfigs)
    : _repository(std::move(repository)), _currencyConfigs(std::move(currencyConfigs))
{
    for (const auto& meta : _currencyConfigs->Configs())
    {
        std::shared_ptr<SavedCurrency> existing;
        // An existing record keeps its amount, so a changed default reaches only currencies that
        // have no record yet.
        if (!_repository->Find([&](const SavedCurrency& record) { return record.Id() == meta.Id(); }, existing))
        {
            _repository->Add(std::make_shared<SavedCurrency>(meta.Id(), meta.DefaultAmount()));
        }
    }
    // Records of currencies no longer configured stay in the file but are not offered.
    for (const auto& record : _repository->GetAll())
    {
        const auto* meta = Meta::CurrencyConfigsExtensions::GetConfig(*_currencyConfigs, record->Id());
        if (meta != nullptr)
        {
            _gameCurrencies.push_back(std::make_shared<GameCurrency>(record, *meta));
            // The same object under the pointer type that GetAll returns; both vectors must grow
            // together to stay in step.
            _view.push_back(_gameCurrencies.back());
        }
    }
}

// Null means that the id has no configured currency. Callers that cannot go on without one use
// Get.
std::shared_ptr<GameCurrency> Wallet::Find(std::string_view id) const
{
    for (const auto& currency : _gameCurrencies)
    {
        if (currency->Id() == id)
        {
            return currency;
        }
    }
    return nullptr;
}

// Turns a failed lookup into a logged error and an exception, so callers use the result without a
// null check.
std::shared_ptr<GameCurrency> Wallet::Get(std::string_view id) const
{
    auto currency = Find(id);
    if (currency == nullptr)
    {
        Engine::Log::Error("Failed To Find Currency With Id: " + std::string(id));
        throw std::out_of_range("Sequence contains no matching element");
    }
    return currency;
}

GameCurrencyPtr Wallet::GetCurrency(std::string_view id) const
{
    return Get(id);
}

void Wallet::UpdateCurrency(std::string_view id, int delta)
{
    Get(id)->NotifyChanged(delta);
}

void Wallet::Save()
{
    // The save is started but not awaited, so returning from here does not mean that the data is
    // stored.
    _repository->SaveAsync().Forget();
}

Engine::Task<ResponsePtr> Wallet::AddInternal(std::shared_ptr<EconomyCurrency> product, ResourceAddMode addMode)
{
    auto currency = Get(product->Id());
    // A refused addition (one that would end below the minimum) changed nothing and is reported as such.
    if (!currency->Add(product->Amount(), product->Silent(), addMode))
    {
        co_return Hollin::Economy::FailedEconomyResponse::Make();
    }
    co_return Hollin::Economy::CompletedEconomyResponse::Make();
}

bool Wallet::CanSpendInternal(const std::shared_ptr<EconomyCurrency>& product)
{
    // A price of 30 is tested as an addition of -30. An unknown id throws here, whereas
    // CanReceiveInternal answers false.
    return Get(product->Id())->CanAdd(Negated(product->Amount()), ResourceAddMode::Default);
}

Engine::Task<ResponsePtr> Wallet::SpendInternal(std::shared_ptr<EconomyCurrency> product)
{
    auto currency = Get(product->Id());
    // Add both checks and applies the change, so the result does not rest on an earlier
    // CanSpendInternal.
    if (!currency->Add(Negated(product->Amount()), product->Silent(), ResourceAddMode::Default))
    {
        co_return Hollin::Economy::FailedEconomyResponse::Make();
    }
    co_return Hollin::Economy::CompletedEconomyResponse::Make();
}

bool Wallet::CanReceiveInternal(const std::shared_ptr<EconomyCurrency>& product, ResourceAddMode addMode)
{
    // Uses Find instead of Get because an unconfigured currency is an ordinary "no" here.
    auto currency = Find(product->Id());
    return currency != nullptr && currency->CanAdd(product->Amount(), addMode);
}

// With A and B as currency ids, the list A 5, chest, B 1, A 7 (silent) becomes chest, A 12
// (silent), B 1: ids keep the order of their first appearance.
ProductList Wallet::TryMerge(const ProductList& source)
{
    struct Sum
    {
        std::string Id;
        // Wider than int so that partial sums do not overflow; two amounts of 2,000,000,000 add up
        // to 4,000,000,000 and are cut to 2,147,483,647 only at the end.
        int64_t Amount = 0;
        bool Silent = false;
    };
    std::vector<Sum> sums;
    ProductList others;
    for (const auto& product : source)
    {
        auto currency = std::dynamic_pointer_cast<EconomyCurrency>(product);
        if (currency == nullptr)
        {
            others.push_back(product);
            continue;
        }
        auto it = std::ranges::find(sums, currency->Id(), &Sum::Id);
        if (it == sums.end())
        {
            sums.push_back(Sum{currency->Id(), 0, false});
            // push_back may have moved the storage, so the iterator is taken afresh.
            it = std::prev(sums.end());
        }
        it->Amount += currency->Amount();
        it->Silent = it->Silent || currency->Silent();
    }
    if (sums.empty())
    {
        return source;
    }
    for (const auto& sum : sums)
    {
        const auto amount = static_cast<int>(
            std::clamp<int64_t>(sum.Amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        others.push_back(std::make_shared<EconomyCurrency>(sum.Id, amount, sum.Silent));
    }
    return others;
}
} // namespace Progress
