/*
 * Builds up a transaction in steps: StartTransaction creates it and puts it in _transactions,
 * ExtendTransaction runs one spend-and-receive step through the resource processor, and
 * ClearTransaction hands it back and stops tracking it. The list is the shared state that decides
 * whether a transaction may still be extended. Membership goes by pointer identity, so callers
 * must pass the same shared object that StartTransaction returned.
 */
#include "Hollin/Economy/PartialTransactionHandler.h"

#include <algorithm>
#include <utility>

#include "Hollin/Economy/FailedTransaction.h"
#include "engine/Log/Log.h"

namespace Hollin::Economy
{
namespace
{
constexpr const char* kNotCreated = "Partial transaction wasn't created";
}

PartialTransactionHandler::PartialTransactionHandler(std::shared_ptr<ResourceProcessor> resourceProcessor)
    : _resourceProcessor(std::move(resourceProcessor))
{
}

std::shared_ptr<PartialTransaction> PartialTransactionHandler::StartTransaction(const ProductSource& source)
{
    auto transaction = std::make_shared<PartialTransaction>(
        TransactionMetaData(source.Name, TransactionMetaData::kEconomyExchange,
                            std::make_shared<Utils::ObjectDictionary>(Utils::ObjectDictionary::object())),
        source);
    _transactions.push_back(transaction);
    return transaction;
}

bool PartialTransactionHandler::Holds(const std::shared_ptr<PartialTransaction>& transaction) const
{
    return std::ranges::find(_transactions, transaction) != _transactions.end();
}

Engine::Task<TransactionPtr>
PartialTransactionHandler::ExtendTransaction(std::shared_ptr<PartialTransaction> sourceTransaction, ProductList toSpend,
                                             ProductList toReceive)
{
    if (!Holds(sourceTransaction))
    {
        Engine::Log::Info(kNotCreated);
        co_return std::make_shared<FailedTransaction>(ProductList{}, ProductList{}, std::string());
    }
    // Passes copies, because the failure branch below still needs both lists for its result.
    auto processing = _resourceProcessor->Process(toSpend, toReceive, ResourceAddMode::Default);
    auto result = co_await processing;
    if (!result->Success())
    {
        co_return std::make_shared<FailedTransaction>(std::move(toSpend), std::move(toReceive), result->Message());
    }
    // Reached only after a successful step, so a failed one leaves the transaction with what
    // earlier steps added. The by-value pointer keeps the object alive across the await even if it
    // is cleared meanwhile.
    sourceTransaction->AddResources(result->Spent(), result->Received(), result->ChangedManagers());
    co_return sourceTransaction;
}

bool PartialTransactionHandler::ClearTransaction(const std::shared_ptr<PartialTransaction>& sourceTransaction,
                                                 std::shared_ptr<PartialTransaction>& transaction)
{
    auto it = std::ranges::find(_transactions, sourceTransaction);
    if (it == _transactions.end())
    {
        Engine::Log::Info(kNotCreated);
        transaction = nullptr;
        return false;
    }
    // Copied before the erase, which destroys the list's own pointer and invalidates the iterator.
    transaction = *it;
    _transactions.erase(it);
    return true;
}
} // namespace Hollin::Economy
