#pragma once

#include <memory>
#include <vector>

#include "Hollin/Economy/ITransaction.h"
#include "Hollin/Economy/PartialTransaction.h"
#include "Hollin/Economy/ResourceProcessor.h"
#include "engine/Async/Task.h"

namespace Hollin::Economy
{
// Keeps the partial transactions it started until they are cleared.
class PartialTransactionHandler
{
public:
    explicit PartialTransactionHandler(std::shared_ptr<ResourceProcessor> resourceProcessor);

    [[nodiscard]] std::shared_ptr<PartialTransaction> StartTransaction(const ProductSource& source);
    // The same partial transaction with the step's outcome appended, or a failed transaction.
    [[nodiscard]] Engine::Task<TransactionPtr> ExtendTransaction(std::shared_ptr<PartialTransaction> sourceTransaction,
                                                                 ProductList toSpend, ProductList toReceive);
    // Removes it from the held list; false (logged) when it is not held.
    [[nodiscard]] bool ClearTransaction(const std::shared_ptr<PartialTransaction>& sourceTransaction,
                                        std::shared_ptr<PartialTransaction>& transaction);

private:
    [[nodiscard]] bool Holds(const std::shared_ptr<PartialTransaction>& transaction) const;

    std::shared_ptr<ResourceProcessor> _resourceProcessor;
    std::vector<std::shared_ptr<PartialTransaction>> _transactions;
};
} // namespace Hollin::Economy
