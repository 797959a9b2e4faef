#pragma once

#include <array>
#include <functional>
#include <utility>
#include <vector>

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "Core/GameGrid/GridItems/GearItem/RotationDirection.h"

namespace Core::GameGrid
{
class GearItem;
class GearView;
class IGridPointsManager;

// Finds the gears a step drives and each cog's direction: touching cogs turn opposite ways.
class GearRotationSystem
{
public:
    using Network = std::vector<std::pair<GearView*, RotationDirection>>;
    using NeighboursOf = std::function<GridPointList(GearItem&)>;

    static constexpr std::array<Engine::Vector2Int, 4> N4{Engine::Vector2Int(1, 0), Engine::Vector2Int(-1, 0),
                                                          Engine::Vector2Int(0, 1), Engine::Vector2Int(0, -1)};

    // The cogs in the order they got their direction.
    [[nodiscard]] static Network GetRotationNetwork(GearItem& startItem, RotationDirection startDir,
                                                    const IGridPointsManager& grid);
    [[nodiscard]] static Network GetRotationNetwork(GearItem& startItem, RotationDirection startDir,
                                                    const IGridPointsManager& grid, const NeighboursOf& neighbours);
    [[nodiscard]] static RotationDirection Opposite(RotationDirection direction);
};
} // namespace Core::GameGrid
