/*
 * Lets callers trade in single products, or only spend, without building lists. Every function is
 * static and forwards to the service it is given, so events, saves and failures are those of
 * EconomyService. A purchase with lists on both sides goes to the service directly.
 */
#pragma once

#include <string>

#include "Hollin/Economy/EconomyService.h"

namespace Hollin::Economy
{
// One-product and spend-only forms of the economy service; every addition uses ResourceAddMode::Default.
class EconomyServiceExtensions
{
public:
    // Judges this product alone. With 100 of a currency, two prices of 60 can each pass here, yet
    // the list form merges them to 120 and refuses; ask that form about a combined price.
    [[nodiscard]] static bool CanSpend(EconomyService& service, const ProductPtr& product);
    // Collects with sendAnalytics on.
    [[nodiscard]] static Engine::Task<TransactionPtr> Collect(EconomyService& service, const ProductPtr& product,
                                                              std::string placement, AdditionalDataPtr additionalData,
                                                              ResourceAddMode addMode = ResourceAddMode::Default);
    // Nothing is received, but a success still counts as a purchase and raises Purchased.
    [[nodiscard]] static Engine::Task<TransactionPtr> Spend(EconomyService& service, const ProductPtr& product,
                                                            const ProductSource& source);
    [[nodiscard]] static Engine::Task<TransactionPtr> Spend(EconomyService& service, ProductList toSpend,
                                                            const ProductSource& source);
    // The price comes first and the goods second. Both have the same type, so swapped arguments
    // compile and reverse the trade.
    [[nodiscard]] static Engine::Task<TransactionPtr> BuyProductAsync(EconomyService& service,
                                                                      const ProductPtr& toSpend,
                                                                      const ProductPtr& toReceive,
                                                                      const ProductSource& source);
    [[nodiscard]] static Engine::Task<TransactionPtr> BuyProductAsync(EconomyService& service,
                                                                      const ProductPtr& toSpend, ProductList toReceive,
                                                                      const ProductSource& source);
    [[nodiscard]] static Engine::Task<TransactionPtr> BuyProductAsync(EconomyService& service, ProductList toSpend,
                                                                      const ProductPtr& toReceive,
                                                                      const ProductSource& source);
};
} // namespace Hollin::Economy
