/*
 * Stores a level's board size together with its cells, and answers the cell size from a constant
 * shared by all boards. Size and cells are kept exactly as given, so whoever builds the object
 * must work out a size that fits the cells.
 */
#pragma once

#include <utility>
#include <vector>

#include "Meta/CellsDataWrapper.h"
#include "Meta/GridConstants.h"
#include "Meta/IGridSettings.h"

namespace Meta
{
class LevelGridSettings final : public IGridSettings
{
public:
    LevelGridSettings() = default;
    LevelGridSettings(Engine::Vector2Int size, std::vector<CellData> cells)
        : _size(size), _cellsDataWrapper(std::move(cells))
    {
    }
    explicit LevelGridSettings(const IGridSettings& other)
        : _size(other.Size()), _cellsDataWrapper(other.CustomCellDatas())
    {
    }

    [[nodiscard]] Engine::Vector2Int Size() const override { return _size; }
    // Not stored per level.
    [[nodiscard]] Engine::Vector2 CellSize() const override { return GridConstants::CellSize; }
    [[nodiscard]] const std::vector<CellData>& CustomCellDatas() const override { return _cellsDataWrapper.Cells(); }

private:
    Engine::Vector2Int _size;
    CellsDataWrapper _cellsDataWrapper;
};
} // namespace Meta
