/*
 * Hands the three sprites it holds by reference to SpriteConnector, and does nothing while any one
 * of them is unset or gone.
 */
#include "Core/GameGrid/Tiles/MonoSpriteConnector.h"

#include "Core/GameGrid/Tiles/SpriteConnector.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
void MonoSpriteConnector::Test()
{
    auto* start = _startCorner.Get();
    auto* edge = _edge.Get();
    auto* end = _endCorner.Get();
    if (start != nullptr && edge != nullptr && end != nullptr)
    {
        SpriteConnector::Connect(*start, *edge, *end, _vertical, _tile);
    }
}
} // namespace Core::GameGrid
