/*
 * Gives tests a small board and plain items without loading a level. The rows of text become grid
 * points with a position and flags, laid out by the same grid utility and read through the same
 * lookup functions as any other grid. Tests hand the board to the helpers as an IGameGrid and turn
 * the resulting points back into coordinates to compare them.
 */
#pragma once

#include <string>
#include <vector>

#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GridItem/GridItem.h"
#include "Hollin/Utils/Grid/2D/Grid2D.h"
#include "engine/Core/GameObject.h"

namespace Testing
{
// A board without a scene: cells of one world unit centred on the origin, flags from rows of text written top row
// first ("1" unlocked, "0" locked, "8" tutorial-blocked and so on, one digit per cell).
class TestGrid final : public Core::GameGrid::IGameGrid
{
public:
    // Needs at least one row, and each row must be at least as long as the first, whose length
    // sets the width.
    explicit TestGrid(const std::vector<std::string>& rowsTopFirst)
    {
        _size = {static_cast<int>(rowsTopFirst.front().size()), static_cast<int>(rowsTopFirst.size())};
        // The pivot of minus one half puts the board's middle on the origin: on a 5 by 3 board,
        // cell (0, 0) is centred at (-2, 0, -1).
        auto placements = Hollin::Utils::Grid2D::CalculatePlacement(
            Engine::Vector3::Zero(), Engine::Quaternion::Identity(), _size, {1.0f, 1.0f}, {-0.5f, -0.5f});
        for (const auto& placement : placements)
        {
            // The text starts with the top row while y counts from the bottom, so with three rows
            // y = 0 reads the last string, at index 2.
            const auto& row = rowsTopFirst[static_cast<size_t>(_size.y - 1 - placement.Coord().y)];
            // The digit's value is taken as the flags themselves, so one character can express the
            // values 0 to 9.
            auto flags = static_cast<Meta::CellFlags>(row[static_cast<size_t>(placement.Coord().x)] - '0');
            _points.push_back(std::make_shared<Core::GameGrid::GridPoint>(placement, flags));
        }
    }

    [[nodiscard]] Engine::Vector2Int GridSize() const override { return _size; }
    [[nodiscard]] Engine::Vector2 CellSize() const override { return {1.0f, 1.0f}; }
    [[nodiscard]] Engine::Vector2 Pivot() const override { return {-0.5f, -0.5f}; }
    [[nodiscard]] Engine::Vector3 WorldSize() const override
    {
        return {static_cast<float>(_size.x), 0.1f, static_cast<float>(_size.y)};
    }
    [[nodiscard]] const Core::GameGrid::GridPointList& Points() const override { return _points; }
    // There are points but no cell objects, so code that walks the cells finds nothing here.
    [[nodiscard]] std::vector<Core::GameGrid::GridCell*> Cells() const override { return {}; }

    [[nodiscard]] Core::GameGrid::GridPointPtr At(int x, int y) const
    {
        return Core::GameGrid::GameGridExtensions::GetPoint(*this, {x, y});
    }
    [[nodiscard]] Core::GameGrid::GridPointList At(const std::vector<Engine::Vector2Int>& coords) const
    {
        return Core::GameGrid::GameGridExtensions::GetPoints(*this, coords);
    }

private:
    Engine::Vector2Int _size;
    Core::GameGrid::GridPointList _points;
};

// A plain rectangular board item of the given size.
inline Core::GameGrid::GridItem& MakeItem(Engine::Vector2Int size, const std::string& name = "Item")
{
    // The item belongs to its game object, so callers use the reference and do not delete it.
    auto& item = Engine::GameObject::Create(name).AddComponent<Core::GameGrid::GridItem>();
    item.SetSize(size);
    return item;
}

// Keeps the order of the points, which lets tests check order as well as content. The list must
// not hold null points.
[[nodiscard]] inline std::vector<Engine::Vector2Int> CoordsOf(const Core::GameGrid::GridPointList& points)
{
    std::vector<Engine::Vector2Int> coords;
    for (const auto& point : points)
    {
        coords.push_back(point->Coord());
    }
    return coords;
}
} // namespace Testing
