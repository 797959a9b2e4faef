/*
 * Rebuilds the reward rows from a product list. Show clears the old rows, has the products grouped
 * by concrete class, and cuts each group that has a view template into slices no longer than one
 * row. Each slice gets its own RewardsLayout, which creates the item views.
 */
#include "Ui/InGame/GameOver/RewardsRoot/RewardsRoot.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Utils/TransformExtensions.h"
#include "Ui/InGame/GameOver/RewardsRoot/RewardsLayout.h"

namespace Ui::InGame
{
namespace
{
struct ProductGroup
{
    std::type_index Class;
    Hollin::Economy::ProductList Products;
};

// Groups by exact class in the order of each class's first product; currencies go last.
std::vector<ProductGroup> GroupByClass(const Hollin::Economy::ProductList& rewards)
{
    std::vector<ProductGroup> groups;
    for (const auto& product : rewards)
    {
        // Null entries must go first, because typeid below dereferences the product.
        if (!product)
        {
            continue;
        }
        const std::type_index type(typeid(*product));
        auto found = std::ranges::find_if(groups, [&](const ProductGroup& group) { return group.Class == type; });
        if (found == groups.end())
        {
            // A group starts with its first product, so it is never empty; Show relies on that
            // when it calls front().
            groups.push_back({type, {product}});
        }
        else
        {
            found->Products.push_back(product);
        }
    }
    // Stable, so the other groups keep their order: currency, A, B becomes A, B, currency.
    std::ranges::stable_partition(groups, [](const ProductGroup& group)
                                  { return group.Class != std::type_index(typeid(Hollin::Economy::EconomyCurrency)); });
    return groups;
}
} // namespace

RewardsLayout& RewardsRoot::MakeRow(Engine::Transform& root)
{
    return _spawner->Instantiate<RewardsLayout>(*_horizontalLayoutPrefab, root);
}

void RewardsRoot::Show(const Hollin::Economy::ProductList& rewards, int mlp)
{
    Engine::Transform& root = _root.Get() != nullptr ? *_root.Get() : GetTransform();
    // Done before the empty check, so that an empty list also removes the old rows.
    Hollin::Utils::TransformExtensions::DestroyAllChildren(root);
    if (rewards.empty() || !_horizontalLayoutPrefab)
    {
        return;
    }

    // The row capacity is the template's, read from the first row made; at least one item, so slicing ends.
    int capacity = 0;
    for (const auto& group : GroupByClass(rewards))
    {
        std::shared_ptr<const Engine::ObjectTemplate> view;
        // The first product answers for its whole group: without a template for it, no row is made
        // for the group.
        if (!_views->TryGetPrefab(*group.Products.front(), view))
        {
            continue;
        }
        // Seven products at capacity 3 give the rows [0,3), [3,6) and [6,7).
        for (size_t start = 0; start < group.Products.size();)
        {
            RewardsLayout& row = MakeRow(root);
            if (capacity == 0)
            {
                capacity = std::max(1, row.ItemsCount);
            }
            const size_t end = std::min(group.Products.size(), start + static_cast<size_t>(capacity));
            Hollin::Economy::ProductList slice(group.Products.begin() + static_cast<std::ptrdiff_t>(start),
                                               group.Products.begin() + static_cast<std::ptrdiff_t>(end));
            row.Show(slice, mlp);
            start = end;
        }
    }
}
} // namespace Ui::InGame
