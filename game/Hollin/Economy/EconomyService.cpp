/*
 * Runs purchases, collections and the closing of partial transactions, and wraps each outcome in a
 * transaction object. The resource processor does the spending and adding; the code here raises
 * the events around it. Apart from an empty collection, all paths end in EndTransaction, which
 * saves the changed managers and then raises TransactionEnded. Purchased and Collected are raised
 * before those saves.
 */
#include "Hollin/Economy/EconomyService.h"

#include <algorithm>
#include <utility>

#include "Hollin/Economy/FailedTransaction.h"
#include "engine/Log/Log.h"

namespace Hollin::Economy
{
// The parameter is moved into _productsService first, so the processor is built from the member
// and the handler from the finished processor. Members are initialized in declaration order, which
// must keep this chain.
EconomyService::EconomyService(std::shared_ptr<ProductsService> productsService)
    : _productsService(std::move(productsService)),
      _resourceProcessor(std::make_shared<ResourceProcessor>(_productsService)),
      _partialTransactionHandler(std::make_shared<PartialTransactionHandler>(_resourceProcessor))
{
}

Engine::Task<TransactionPtr> EconomyService::BuyProductAsync(ProductList toSpend, ProductList toReceive,
                                                             Economy::ProductSource source, ResourceAddMode addMode)
{
    // Nothing is moved here, because processing and the final transaction still need both lists
    // and the source.
    StartingTransaction.Raise(StartTransactionPayload(toSpend, toReceive, source));

    auto processing = _resourceProcessor->Process(toSpend, toReceive, addMode);
    auto result = co_await processing;
    if (!result->Success())
    {
        TransactionPtr failed =
            std::make_shared<FailedTransaction>(std::move(toSpend), std::move(toReceive), result->Message());
        EndTransaction(failed);
        co_return failed;
    }

    // Built before the transaction below, which moves source away; its name and data must be read
    // first.
    TransactionMetaData metadata(
        source.Name, TransactionMetaData::kEconomyExchange,
        Utils::DictionaryExtensions::MergeWith(result->AdditionalData(), source.AdditionalData));
    // The lists come from the result, not from the request, so the transaction reports what the
    // processor says was spent and received.
    auto transaction = std::make_shared<CompletedTransaction>(std::move(metadata), result->Spent(), result->Received(),
                                                              result->ChangedManagers(), std::move(source));
    Purchased.SafeInvoke(transaction);
    TransactionPtr ended = transaction;
    EndTransaction(ended);
    co_return ended;
}

Engine::Task<TransactionPtr> EconomyService::Collect(ProductList toReceive, std::string placement,
                                                     AdditionalDataPtr additionalData, bool sendAnalytics,
                                                     ResourceAddMode addMode)
{
    Economy::ProductSource source("Collect", placement);
    if (toReceive.empty())
    {
        co_return std::make_shared<CompletedTransaction>(TransactionMetaData(), ProductList{}, std::move(toReceive),
                                                         ProductManagerList{}, std::move(source));
    }

    // The spend side is nullopt rather than an empty list, which marks a transaction that has no
    // price at all.
    StartingTransaction.Raise(StartTransactionPayload(std::nullopt, toReceive, source));

    auto processing = _resourceProcessor->Process(toReceive, addMode);
    auto result = co_await processing;
    if (!result->Success())
    {
        TransactionPtr failed = std::make_shared<FailedTransaction>(std::move(toReceive), result->Message());
        EndTransaction(failed);
        co_return failed;
    }

    TransactionMetaData metadata(placement, "",
                                 Utils::DictionaryExtensions::MergeWith(result->AdditionalData(), additionalData));
    auto transaction = std::make_shared<CompletedTransaction>(std::move(metadata), ProductList{}, result->Received(),
                                                              result->ChangedManagers(), std::move(source));
    // sendAnalytics has no effect on the processing; it is only handed on to the listeners.
    Collected.SafeInvoke(TransactionPayload{transaction, sendAnalytics});
    TransactionPtr ended = transaction;
    EndTransaction(ended);
    co_return ended;
}

bool EconomyService::CanSpend(const ProductList& resources)
{
    return _productsService->CanSpend(resources);
}

ProductList EconomyService::MergeProducts(const ProductList& products)
{
    return _productsService->TryMergeProducts(products);
}

TransactionPtr EconomyService::CompletePartialTransaction(const TransactionPtr& sourceTransaction)
{
    std::shared_ptr<PartialTransaction> partial;
    TransactionPtr transaction;
    // A source that is null or of another transaction type reaches the handler as a null pointer.
    if (_partialTransactionHandler->ClearTransaction(std::dynamic_pointer_cast<PartialTransaction>(sourceTransaction),
                                                     partial))
    {
        // Only the gathered record is copied over; nothing is processed here, so no step is spent
        // or added a second time.
        auto completed =
            std::make_shared<CompletedTransaction>(partial->MetaData(), partial->Spent(), partial->Received(),
                                                   partial->ChangedManagers(), partial->ProductSource());
        Purchased.SafeInvoke(completed);
        transaction = completed;
    }
    else
    {
        transaction = std::make_shared<FailedTransaction>(ProductList{}, ProductList{}, std::string());
    }
    EndTransaction(transaction);
    return transaction;
}

// The type decides the path, not Success(): only a CompletedTransaction gets its managers saved,
// and anything else is logged as an error, even a PartialTransaction, whose Success() is true.
void EconomyService::EndTransaction(const TransactionPtr& transaction)
{
    if (auto completed = std::dynamic_pointer_cast<CompletedTransaction>(transaction))
    {
        // Each changed manager once, in the order of its first appearance.
        ProductManagerList saved;
        for (const auto& manager : completed->ChangedManagers())
        {
            // Managers are compared by pointer. For the list A, B, null, A this saves A and then
            // B, once each.
            if (manager != nullptr && std::ranges::find(saved, manager) == saved.end())
            {
                saved.push_back(manager);
                manager->Save();
            }
        }
    }
    else
    {
        Engine::Log::Error(transaction->Message());
    }
    // Raised on both paths and after the loop, so a listener runs once every save has been
    // started, though Save() is not awaited and the writing may still be going on.
    TransactionEnded.Raise(transaction);
}
} // namespace Hollin::Economy
