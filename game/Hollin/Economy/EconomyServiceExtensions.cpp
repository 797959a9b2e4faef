/*
 * Wraps single products in one-element lists, fills in the remaining arguments and forwards to
 * EconomyService. No state is kept, and the returned task is the service's own. The service is
 * held by reference and its coroutines use its members after waiting, so it must outlive the task.
 */
#include "Hollin/Economy/EconomyServiceExtensions.h"

#include <utility>

namespace Hollin::Economy
{
bool EconomyServiceExtensions::CanSpend(EconomyService& service, const ProductPtr& product)
{
    return service.CanSpend(ProductList{product});
}

Engine::Task<TransactionPtr> EconomyServiceExtensions::Collect(EconomyService& service, const ProductPtr& product,
                                                               std::string placement, AdditionalDataPtr additionalData,
                                                               ResourceAddMode addMode)
{
    // The literal true is sendAnalytics, so listeners of Collected get the flag set for
    // collections made this way.
    return service.Collect(ProductList{product}, std::move(placement), std::move(additionalData), true, addMode);
}

Engine::Task<TransactionPtr> EconomyServiceExtensions::Spend(EconomyService& service, const ProductPtr& product,
                                                             const ProductSource& source)
{
    // A spend is a purchase with nothing to receive, so success raises Purchased and failure gives
    // a FailedTransaction. The source is copied into the service's by-value parameter, so the
    // caller's object may go away before the task finishes.
    return service.BuyProductAsync(ProductList{product}, ProductList{}, source, ResourceAddMode::Default);
}

Engine::Task<TransactionPtr> EconomyServiceExtensions::Spend(EconomyService& service, ProductList toSpend,
                                                             const ProductSource& source)
{
    // The caller's list is moved on whole, so several prices are paid in one transaction with one
    // TransactionEnded, not one for each product.
    return service.BuyProductAsync(std::move(toSpend), ProductList{}, source, ResourceAddMode::Default);
}

Engine::Task<TransactionPtr> EconomyServiceExtensions::BuyProductAsync(EconomyService& service,
                                                                       const ProductPtr& toSpend,
                                                                       const ProductPtr& toReceive,
                                                                       const ProductSource& source)
{
    return service.BuyProductAsync(ProductList{toSpend}, ProductList{toReceive}, source, ResourceAddMode::Default);
}

Engine::Task<TransactionPtr> EconomyServiceExtensions::BuyProductAsync(EconomyService& service,
                                                                       const ProductPtr& toSpend, ProductList toReceive,
                                                                       const ProductSource& source)
{
    // One price buys the whole list in a single transaction, so a failure is reported for all of
    // it with one message.
    return service.BuyProductAsync(ProductList{toSpend}, std::move(toReceive), source, ResourceAddMode::Default);
}

Engine::Task<TransactionPtr> EconomyServiceExtensions::BuyProductAsync(EconomyService& service, ProductList toSpend,
                                                                       const ProductPtr& toReceive,
                                                                       const ProductSource& source)
{
    return service.BuyProductAsync(std::move(toSpend), ProductList{toReceive}, source, ResourceAddMode::Default);
}
} // namespace Hollin::Economy
