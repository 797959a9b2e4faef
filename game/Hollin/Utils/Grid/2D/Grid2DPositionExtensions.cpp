/*
 * Finds the edge neighbours of a cell by testing every candidate's coordinate against four
 * offsets; world positions play no part.
 */
#include "Hollin/Utils/Grid/2D/Grid2DPositionExtensions.h"

#include <algorithm>

namespace Hollin::Utils
{
std::vector<Grid2DPlacement> Grid2DPositionExtensions::GetNeighbors(const std::vector<Grid2DPlacement>& all,
                                                                    const Grid2DPlacement& point)
{
    std::vector<Grid2DPlacement> neighbours;
    for (const Grid2DPlacement& candidate : all)
    {
        // For point (2, 3) this accepts (1, 3), (2, 4), (3, 3) and (2, 2); diagonals and the point
        // itself fail.
        bool adjacent = std::ranges::any_of(kNeighbourCoords, [&](Engine::Vector2Int offset)
                                            { return candidate.Coord() == point.Coord() + offset; });
        if (adjacent)
        {
            neighbours.push_back(candidate);
        }
    }
    return neighbours;
}
} // namespace Hollin::Utils
