/*
 * The success form of a resource process result: it moves the lists, the changed managers and the
 * additional data into the base class, and passes "Ok" as the fixed text.
 */
#pragma once

#include <utility>

#include "Hollin/Economy/ResourceProcessResult.h"

namespace Hollin::Economy
{
class CompletedResourceProcess final : public ResourceProcessResult
{
public:
    CompletedResourceProcess(ProductList spent, ProductList received, ProductManagerList changedManagers,
                             AdditionalDataPtr additionalData)
        : ResourceProcessResult(std::move(spent), std::move(received), std::move(changedManagers), "Ok",
                                std::move(additionalData))
    {
    }

    [[nodiscard]] bool Success() const override { return true; }
};
} // namespace Hollin::Economy
