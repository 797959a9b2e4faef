/*
 * Holds the outcome of a successful transaction in one object that is filled by the constructor
 * and afterwards read through const getters. Success, Message, Spent and Received answer through
 * the ITransaction interface, while the changed managers, the metadata and the product source need
 * this concrete type.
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
// A transaction that succeeded. Spent lists the products as unpacked, Received as unpacked and merged.
class CompletedTransaction final : public ITransaction
{
public:
    CompletedTransaction(TransactionMetaData metadata, ProductList spent, ProductList received,
                         ProductManagerList changedManagers, Economy::ProductSource productSource)
        : _metadata(std::move(metadata)), _spent(std::move(spent)), _received(std::move(received)),
          _changedManagers(std::move(changedManagers)), _productSource(std::move(productSource))
    {
    }

    [[nodiscard]] bool Success() const override { return true; }
    [[nodiscard]] const std::string& Message() const override { return kOk; }
    // This refers to the member itself, so copy the list if it must outlive the transaction.
    [[nodiscard]] const ProductList& Spent() const override { return _spent; }
    [[nodiscard]] const ProductList& Received() const override { return _received; }

    [[nodiscard]] const ProductManagerList& ChangedManagers() const { return _changedManagers; }
    [[nodiscard]] const TransactionMetaData& Metadata() const { return _metadata; }
    [[nodiscard]] const Economy::ProductSource& ProductSource() const { return _productSource; }

private:
    // Message returns a reference, so the text needs storage that outlives the call; one static
    // string serves every instance.
    static inline const std::string kOk = "Ok";

    TransactionMetaData _metadata;
    ProductList _spent;
    ProductList _received;
    ProductManagerList _changedManagers;
    Economy::ProductSource _productSource;
};
} // namespace Hollin::Economy
