#pragma once

#include "engine/Math/Vector2.h"

namespace Meta
{
class GridConstants
{
public:
    // Every level's board uses the same cell size.
    static constexpr Engine::Vector2 CellSize{1.0f, 1.0f};
};
} // namespace Meta
