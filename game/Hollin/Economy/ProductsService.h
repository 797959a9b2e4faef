#pragma once

#include <memory>

#include "Hollin/Economy/EconomyTransactionResult.h"
#include "Hollin/Economy/IProductManager.h"
#include "Hollin/Economy/IProductMerger.h"
#include "Hollin/Economy/IProductUnpacker.h"
#include "Hollin/Economy/IResourcesSorter.h"
#include "engine/Async/Task.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Economy
{
using EconomyTransactionResultPtr = std::shared_ptr<EconomyTransactionResult>;

// Carries out the spending and adding of the economy: unpacks, merges and routes each product to the first
// manager that accepts it, and joins the managers' answers.
class ProductsService
{
public:
    // Every manager, unpacker and merger bound so far, in binding order; the sorter is given by the installer.
    using Inject =
        Engine::DI::Ctor<ProductManagerList, ProductUnpackerList, ProductMergerList, std::shared_ptr<IResourcesSorter>>;

    ProductsService(ProductManagerList productManagers, ProductUnpackerList unpackers, ProductMergerList mergers,
                    std::shared_ptr<IResourcesSorter> sorter);

    // True when every merged product (not unpacked) has a manager that can spend it; an empty list is true.
    [[nodiscard]] bool CanSpend(const ProductList& resources);
    [[nodiscard]] Engine::Task<EconomyTransactionResultPtr> SpendResourcesAsync(ProductList resources);
    [[nodiscard]] Engine::Task<EconomyTransactionResultPtr> AddResourcesAsync(ProductList resources,
                                                                              ResourceAddMode addMode);
    [[nodiscard]] Engine::Task<ProductList> UnpackAndSortResources(ProductList resources);
    [[nodiscard]] ProductList TryMergeProducts(const ProductList& resources);

    // True when adding the list would succeed: every product is unpackable now or, merged, has a manager that
    // accepts it as it stands. Purchases ask it before spending, so that no price is paid for nothing.
    [[nodiscard]] bool CanAddResources(const ProductList& resources, ResourceAddMode addMode);

private:
    struct HandOut
    {
        std::vector<Engine::Task<ResponsePtr>> Answers;
        ProductManagerList Managers;
    };

    [[nodiscard]] Engine::Task<ProductList> UnpackRecursive(ProductPtr product);
    [[nodiscard]] IProductManager* FindSpender(const ProductPtr& product) const;
    [[nodiscard]] IProductManager* FindAdder(const ProductPtr& product) const;
    // Starts every manager's spend or add, one product after the other, before any answer is awaited.
    [[nodiscard]] HandOut HandOutSpend(const ProductList& products) const;
    [[nodiscard]] HandOut HandOutAdd(const ProductList& products, ResourceAddMode addMode) const;
    [[nodiscard]] ProductManagerPtr Shared(IProductManager* manager) const;
    static void LogMissingManager(const ProductPtr& product);

    ProductManagerList _productManagers;
    ProductUnpackerList _unpackers;
    ProductMergerList _mergers;
    std::shared_ptr<IResourcesSorter> _sorter;
};
} // namespace Hollin::Economy
