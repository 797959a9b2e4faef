/*
 * Gives completed, failed and partial transactions one common view for callers and event
 * listeners.
 */
#pragma once

#include <memory>
#include <string>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// The outcome of one economy transaction.
class ITransaction
{
public:
    virtual ~ITransaction() = default;

    [[nodiscard]] virtual bool Success() const = 0;
    [[nodiscard]] virtual const std::string& Message() const = 0;
    // Returned by reference, so hold the transaction pointer while reading the list.
    [[nodiscard]] virtual const ProductList& Spent() const = 0;
    [[nodiscard]] virtual const ProductList& Received() const = 0;
};

using TransactionPtr = std::shared_ptr<ITransaction>;
} // namespace Hollin::Economy
