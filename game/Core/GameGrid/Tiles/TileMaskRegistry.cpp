/*
 * Keeps one process-wide set of taken sorting orders. Finding a free centre reserves nothing, so a
 * caller has to register the centre it gets before the next search.
 */
#include "Core/GameGrid/Tiles/TileMaskRegistry.h"

namespace Core::GameGrid
{
std::set<int>& TileMaskRegistry::Used()
{
    static std::set<int> used;
    return used;
}

int TileMaskRegistry::GetFreeLayer(int minLayer)
{
    // With a band registered at 10, orders 8 to 12 are taken, so a search from 10 stops at 15,
    // whose band is 13 to 17.
    int layer = minLayer;
    while (!IsRangeFree(layer))
    {
        ++layer;
    }
    return layer;
}

bool TileMaskRegistry::IsRangeFree(int centerLayer)
{
    for (int order = centerLayer - ReserveRadius; order <= centerLayer + ReserveRadius; ++order)
    {
        if (Used().count(order) != 0)
        {
            return false;
        }
    }
    return true;
}

void TileMaskRegistry::RegisterLayer(int centerLayer)
{
    for (int order = centerLayer - ReserveRadius; order <= centerLayer + ReserveRadius; ++order)
    {
        Used().insert(order);
    }
}

void TileMaskRegistry::ReleaseLayer(int centerLayer)
{
    for (int order = centerLayer - ReserveRadius; order <= centerLayer + ReserveRadius; ++order)
    {
        Used().erase(order);
    }
}

void TileMaskRegistry::Reset()
{
    Used().clear();
}
} // namespace Core::GameGrid
