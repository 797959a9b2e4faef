#pragma once

#include <memory>

#include "Hollin/Economy/IResourceProcessResult.h"
#include "Hollin/Economy/ProductsService.h"
#include "Hollin/Economy/ResourceAddMode.h"
#include "engine/Async/Task.h"

namespace Hollin::Economy
{
// Runs the steps of one transaction through the products service: check, spend, add.
class ResourceProcessor
{
public:
    explicit ResourceProcessor(std::shared_ptr<ProductsService> productsService);

    // The purchase path. Nothing is spent unless everything can be spent and, when there is a price, everything
    // bought can be received.
    [[nodiscard]] Engine::Task<ResourceProcessResultPtr> Process(ProductList toSpend, ProductList toReceive,
                                                                 ResourceAddMode addMode);
    // The collection path.
    [[nodiscard]] Engine::Task<ResourceProcessResultPtr> Process(ProductList toReceive, ResourceAddMode addMode);

private:
    [[nodiscard]] bool CheckBeforeSpending(const ProductList& toSpend, const ProductList& toReceive,
                                           ResourceAddMode addMode, const char*& failure);

    std::shared_ptr<ProductsService> _productsService;
};
} // namespace Hollin::Economy
