/*
 * Gathers the steps of a purchase until EconomyService::CompletePartialTransaction copies them
 * into a CompletedTransaction. The metadata and source are set at construction, while the three
 * lists start empty and grow with each AddResources call. It is only a record: nothing here
 * spends, grants or saves.
 */
#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/IProductManager.h"
#include "Hollin/Economy/ITransaction.h"
#include "Hollin/Economy/ProductSource.h"
#include "Hollin/Economy/TransactionMetaData.h"

namespace Hollin::Economy
{
// A transaction built in several steps; each step appends what it spent, received and changed.
class PartialTransaction final : public ITransaction
{
public:
    PartialTransaction(TransactionMetaData metaData, Economy::ProductSource productSource)
        : _metaData(std::move(metaData)), _productSource(std::move(productSource))
    {
    }

    // True from the start, even before the first step, so it does not show that the transaction is
    // complete.
    [[nodiscard]] bool Success() const override { return true; }
    [[nodiscard]] const std::string& Message() const override { return kOk; }
    [[nodiscard]] const ProductList& Spent() const override { return _spent; }
    [[nodiscard]] const ProductList& Received() const override { return _received; }

    [[nodiscard]] const TransactionMetaData& MetaData() const { return _metaData; }
    [[nodiscard]] const Economy::ProductSource& ProductSource() const { return _productSource; }
    [[nodiscard]] const ProductManagerList& ChangedManagers() const { return _changedManagers; }

    // Appends without merging: two steps that each spend 10 leave two entries of 10, not one of
    // 20. A manager changed in both steps is listed twice. Appending can move the elements, so
    // iterators taken earlier from these lists must not be used afterwards.
    void AddResources(const ProductList& toSpend, const ProductList& toReceive,
                      const ProductManagerList& changedManagers)
    {
        _spent.insert(_spent.end(), toSpend.begin(), toSpend.end());
        _received.insert(_received.end(), toReceive.begin(), toReceive.end());
        _changedManagers.insert(_changedManagers.end(), changedManagers.begin(), changedManagers.end());
    }

private:
    // Static, so that Message() can return a reference without each transaction holding its own
    // copy.
    static inline const std::string kOk = "Ok";

    TransactionMetaData _metaData;
    Economy::ProductSource _productSource;
    ProductList _spent;
    ProductList _received;
    ProductManagerList _changedManagers;
};
} // namespace Hollin::Economy
