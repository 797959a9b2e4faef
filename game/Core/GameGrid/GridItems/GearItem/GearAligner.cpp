/*
 * Aligns each cog by the parity of its cell, using the board coordinate if it has a point and its
 * local coordinate otherwise.
 */
#include "Core/GameGrid/GridItems/GearItem/GearAligner.h"

#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"

namespace Core::GameGrid
{
void GearAligner::AlignGears(GearItem& gear) const
{
    for (auto* cog : gear.Gears())
    {
        auto coord = cog->Point() ? cog->Point()->Coord() : cog->LocalCoord();
        // The sum's parity, also for negative coordinates.
        const bool odd = ((coord.x + coord.y) % 2) != 0;
        cog->AlignToGrid(odd == OddRotated);
    }
}
} // namespace Core::GameGrid
