#pragma once

#include "engine/Math/Vector2Int.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Core::GameGrid
{
// The corner tiles of one cell of an outline; a corner the outline does not turn at has none.
struct CornerData
{
    Engine::SpriteRenderer* LB = nullptr;
    Engine::SpriteRenderer* LT = nullptr;
    Engine::SpriteRenderer* RT = nullptr;
    Engine::SpriteRenderer* RB = nullptr;
    Engine::Vector2Int Coord;
};
} // namespace Core::GameGrid
