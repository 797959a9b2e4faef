/*
 * Formats a placement as text, its coordinate first and then its position.
 */
#include "Hollin/Utils/Grid/2D/Grid2DPlacement.h"

namespace Hollin::Utils
{
std::string Grid2DPlacement::ToString() const
{
    return "Coord: " + _coord.ToString() + ", Position: " + _position.ToString();
}
} // namespace Hollin::Utils
