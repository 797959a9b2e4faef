#pragma once

#include "engine/DI/Ctor.h"

namespace Core::GameGrid
{
class IGridItem;

// Which two items merge into the next level.
class ItemUpgradeHelper
{
public:
    using Inject = Engine::DI::Ctor<>;
    static constexpr int MaxItemLevel = 4;

    // Equal levels below the top, equal ids and the same cells in the same order.
    [[nodiscard]] static bool CanUpgrade(const IGridItem& takenItem, const IGridItem& other);
    [[nodiscard]] static bool IsTryingToUpgradeMaxLevel(const IGridItem& takenItem, const IGridItem& other);
};
} // namespace Core::GameGrid
