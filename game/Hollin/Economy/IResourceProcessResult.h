/*
 * The read-only result from which the economy service builds its completed or failed transaction.
 */
#pragma once

#include <memory>
#include <string>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Economy/IEconomyResponse.h"
#include "Hollin/Economy/IProductManager.h"

namespace Hollin::Economy
{
// What the resource processor did for one transaction step.
class IResourceProcessResult
{
public:
    virtual ~IResourceProcessResult() = default;

    [[nodiscard]] virtual bool Success() const = 0;
    // On failure the service copies this into the FailedTransaction.
    [[nodiscard]] virtual const std::string& Message() const = 0;
    // The accessors from here on return references, so keep the result alive while using them.
    [[nodiscard]] virtual const ProductList& Spent() const = 0;
    [[nodiscard]] virtual const ProductList& Received() const = 0;
    // Repeats and nulls are allowed, since EconomyService::EndTransaction filters both before
    // saving.
    [[nodiscard]] virtual const ProductManagerList& ChangedManagers() const = 0;
    [[nodiscard]] virtual const AdditionalDataPtr& AdditionalData() const = 0;
};

using ResourceProcessResultPtr = std::shared_ptr<IResourceProcessResult>;
} // namespace Hollin::Economy
