/*
 * Read-only view of one board cell: its coordinate on the grid and its flags.
 */
#pragma once

#include "Meta/CellFlags.h"
#include "engine/Math/Vector2Int.h"

namespace Meta
{
class ILevelCellData
{
public:
    virtual ~ILevelCellData() = default;
    [[nodiscard]] virtual Engine::Vector2Int Coord() const = 0;
    [[nodiscard]] virtual CellFlags Flags() const = 0;
};
} // namespace Meta
