#pragma once

#include "Core/GameGrid/Tiles/Side.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Core::GameGrid
{
// A straight stretch of an outline (or an inner corner's end of one) and the side the shape lies on.
struct EdgeData
{
    EdgeData(Engine::SpriteRenderer* sp, Side side)
        : Sp(sp), ConnectVertical(side == Side::Left || side == Side::Right), LookDirection(side)
    {
    }

    Engine::SpriteRenderer* Sp = nullptr;
    bool ConnectVertical = false;
    Side LookDirection = Side::Left;
};
} // namespace Core::GameGrid
