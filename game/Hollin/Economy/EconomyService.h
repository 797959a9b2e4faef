#pragma once

#include <memory>
#include <string>

#include "Hollin/Economy/CompletedTransaction.h"
#include "Hollin/Economy/ITransaction.h"
#include "Hollin/Economy/PartialTransactionHandler.h"
#include "Hollin/Economy/ProductSource.h"
#include "Hollin/Economy/ProductsService.h"
#include "Hollin/Economy/ResourceAddMode.h"
#include "Hollin/Economy/ResourceProcessor.h"
#include "Hollin/Economy/StartTransactionPayload.h"
#include "Hollin/Economy/TransactionPayload.h"
#include "engine/Async/Task.h"
#include "engine/Events/Event.h"

namespace Hollin::Economy
{
// The single entry through which the game buys, spends and collects the player's saved progress. Every call is
// one transaction: StartingTransaction, then Purchased or Collected on success, the saves of the changed
// managers, and TransactionEnded. A failed transaction saves nothing and refunds nothing; a purchase finds its
// failures before it spends.
class EconomyService
{
public:
    explicit EconomyService(std::shared_ptr<ProductsService> productsService);

    [[nodiscard]] Engine::Task<TransactionPtr> BuyProductAsync(ProductList toSpend, ProductList toReceive,
                                                               Economy::ProductSource source, ResourceAddMode addMode);
    // Adds only. An empty list completes at once with no event and no save.
    [[nodiscard]] Engine::Task<TransactionPtr> Collect(ProductList toReceive, std::string placement,
                                                       AdditionalDataPtr additionalData, bool sendAnalytics,
                                                       ResourceAddMode addMode);
    // Merged (not unpacked), every product has a manager that can spend it. A lookup error of a manager (an
    // unknown currency or unit) reaches the caller.
    [[nodiscard]] bool CanSpend(const ProductList& resources);
    [[nodiscard]] ProductList MergeProducts(const ProductList& products);
    [[nodiscard]] TransactionPtr CompletePartialTransaction(const TransactionPtr& sourceTransaction);

    Engine::Event<const StartTransactionPayload&> StartingTransaction;
    Engine::Event<const TransactionPtr&> TransactionEnded;
    Engine::Event<const std::shared_ptr<CompletedTransaction>&> Purchased;
    Engine::Event<const TransactionPayload&> Collected;

private:
    void EndTransaction(const TransactionPtr& transaction);

    std::shared_ptr<ProductsService> _productsService;
    std::shared_ptr<ResourceProcessor> _resourceProcessor;
    std::shared_ptr<PartialTransactionHandler> _partialTransactionHandler;
};
} // namespace Hollin::Economy
