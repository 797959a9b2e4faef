/*
 * Keeps the reason for a failure and the requested products, apart from the lists that say what
 * really changed hands.
 */
#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/ITransaction.h"

namespace Hollin::Economy
{
// A transaction that failed: nothing is listed as spent or received; the requested lists stay in ToSpend and
// ToReceive.
class FailedTransaction final : public ITransaction
{
public:
    // For collections, which have no price; ToSpend() stays empty.
    FailedTransaction(ProductList toReceive, std::string message)
        : _toReceive(std::move(toReceive)), _message(std::move(message))
    {
    }
    FailedTransaction(ProductList toSpend, ProductList toReceive, std::string message)
        : _toSpend(std::move(toSpend)), _toReceive(std::move(toReceive)), _message(std::move(message))
    {
    }

    [[nodiscard]] bool Success() const override { return false; }
    // EconomyService::EndTransaction writes this text to the error log.
    [[nodiscard]] const std::string& Message() const override { return _message; }
    [[nodiscard]] const ProductList& Spent() const override { return _nothing; }
    [[nodiscard]] const ProductList& Received() const override { return _nothing; }

    [[nodiscard]] const ProductList& ToSpend() const { return _toSpend; }
    [[nodiscard]] const ProductList& ToReceive() const { return _toReceive; }

private:
    ProductList _toSpend;
    ProductList _toReceive;
    std::string _message;
    // Never filled. Spent() and Received() return references, so they need an empty list that
    // lives as long as the transaction.
    ProductList _nothing;
};
} // namespace Hollin::Economy
