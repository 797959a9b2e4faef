/*
 * Stores the outcome of one processing run and exposes it read-only through the accessors.
 */
#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/IResourceProcessResult.h"

namespace Hollin::Economy
{
class ResourceProcessResult : public IResourceProcessResult
{
public:
    ResourceProcessResult(ProductList spent, ProductList received, ProductManagerList changedManagers,
                          std::string message, AdditionalDataPtr additionalData)
        : _spent(std::move(spent)), _received(std::move(received)), _changedManagers(std::move(changedManagers)),
          _message(std::move(message)), _additionalData(std::move(additionalData))
    {
    }

    // The accessors return references into this object, so a caller must keep the result alive
    // while using them. ExtendTransaction does so by holding its shared pointer until AddResources
    // returns.
    [[nodiscard]] const std::string& Message() const override { return _message; }
    [[nodiscard]] const ProductList& Spent() const override { return _spent; }
    [[nodiscard]] const ProductList& Received() const override { return _received; }
    [[nodiscard]] const ProductManagerList& ChangedManagers() const override { return _changedManagers; }
    [[nodiscard]] const AdditionalDataPtr& AdditionalData() const override { return _additionalData; }

private:
    ProductList _spent;
    ProductList _received;
    ProductManagerList _changedManagers;
    std::string _message;
    // Stored as given, so it is null when the constructor receives null.
    AdditionalDataPtr _additionalData;
};
} // namespace Hollin::Economy
