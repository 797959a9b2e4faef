#pragma once

#include <array>
#include <vector>

#include "Hollin/Utils/Grid/2D/Grid2DPlacement.h"
#include "engine/Math/Vector2Int.h"

namespace Hollin::Utils
{
// Edge neighbours of a grid cell.
class Grid2DPositionExtensions
{
public:
    static constexpr std::array<Engine::Vector2Int, 4> kNeighbourCoords{
        Engine::Vector2Int(-1, 0), Engine::Vector2Int(0, 1), Engine::Vector2Int(1, 0), Engine::Vector2Int(0, -1)};

    // The members of all next to point, in the order of all; a coordinate listed twice comes twice.
    [[nodiscard]] static std::vector<Grid2DPlacement> GetNeighbors(const std::vector<Grid2DPlacement>& all,
                                                                   const Grid2DPlacement& point);
};
} // namespace Hollin::Utils
