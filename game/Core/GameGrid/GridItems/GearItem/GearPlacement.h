#pragma once

#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"

namespace Core::GameGrid
{
// One cell of a gear's shape for the outline views: its local coordinate and its centre in the board's plane
// (world x, world z, world y).
struct GearPlacement
{
    Engine::Vector2Int Coord;
    Engine::Vector3 WorldPos;
};
} // namespace Core::GameGrid
