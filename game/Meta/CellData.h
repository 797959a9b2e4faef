#pragma once

#include "Meta/ILevelCellData.h"

namespace Meta
{
// One cell of a level's board; set once.
class CellData final : public ILevelCellData
{
public:
    CellData(Engine::Vector2Int coord, CellFlags flags) : _coord(coord), _flags(flags) {}

    [[nodiscard]] Engine::Vector2Int Coord() const override { return _coord; }
    [[nodiscard]] CellFlags Flags() const override { return _flags; }

private:
    Engine::Vector2Int _coord;
    CellFlags _flags = CellFlags::None;
};
} // namespace Meta
