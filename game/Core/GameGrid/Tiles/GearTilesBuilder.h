#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Core/GameGrid/GridItems/GearItem/GearPlacement.h"
#include "Core/GameGrid/Tiles/CornerData.h"
#include "Core/GameGrid/Tiles/EdgeData.h"
#include "Core/GameGrid/Tiles/GearTileSet.h"
#include "engine/Core/Component.h"
#include "engine/Math/Vector2.h"
#include "engine/Rendering/Sprite.h"

namespace Engine
{
class SpriteRenderer;
}

namespace Core::GameGrid
{
// Draws the closed outline of a set of cells from a tile set: outer and inner corners, edges stretched between
// them and centre tiles filling the inside. Placements are in the builder's plane (x and y span the outline), and
// the tiles lie in the builder's local x-y plane.
class GearTilesBuilder : public Engine::Component
{
public:
    // Which of a cell's eight neighbours belong to the set.
    struct CellInfo
    {
        bool up = false;
        bool down = false;
        bool left = false;
        bool right = false;
        bool upLeft = false;
        bool upRight = false;
        bool downLeft = false;
        bool downRight = false;
    };

    void SetTileSet(std::shared_ptr<const GearTileSet> tileSet) { _tileSet = std::move(tileSet); }
    [[nodiscard]] const std::shared_ptr<const GearTileSet>& TileSet() const { return _tileSet; }
    void SetCellSize(Engine::Vector2 cellSize) { _cellSize = cellSize; }
    void SetTileEdges(bool tileEdges) { _tileEdges = tileEdges; }

    // Rebuilds the outline from scratch with all three sorting orders set to order.
    void Build(const std::vector<GearPlacement>& gp, int order);
    void Build() { Build(std::vector<GearPlacement>(_placements), 4); }
    // Destroys every tile.
    void Clear();
    [[nodiscard]] int Order() const { return _orderCenter; }
    // The sorting order of all tiles until the next Build sets it.
    void SetOrder(int order)
    {
        _orderCenter = order;
        _orderEdges = order;
        _orderCorners = order;
    }

    // The tiles of the last build, by kind (for the masks that copy them and for tests).
    [[nodiscard]] const std::vector<Engine::SpriteRenderer*>& Corners() const { return _corners; }
    [[nodiscard]] const std::vector<Engine::SpriteRenderer*>& Edges() const { return _edges; }
    [[nodiscard]] const std::vector<Engine::SpriteRenderer*>& Centers() const { return _centers; }

    // The row or column key of a coordinate: v / 0.001 to the nearest integer, halves to even.
    [[nodiscard]] static long long CoordKey(float v);

protected:
    // A new tile object under the builder showing the sprite.
    virtual Engine::SpriteRenderer& SpawnSpriteRenderer(const Engine::SpritePtr& sp);

    int _orderCenter = 4;
    int _orderEdges = 4;
    int _orderCorners = 4;

private:
    struct EdgeEnd
    {
        Engine::SpriteRenderer* Sp;
        bool Vertical;
        Side LookDirection;
    };

    [[nodiscard]] CellInfo InfoOf(Engine::Vector2Int coord) const;
    [[nodiscard]] bool Has(Engine::Vector2Int coord) const;
    void PlaceCorners(const GearPlacement& placement, std::vector<CornerData>& corners, std::vector<EdgeData>& ends);
    Engine::SpriteRenderer* PlaceTile(const Engine::SpritePtr& sprite, Engine::Vector2 position, float z, int order);
    std::vector<EdgeData> BuildEdges(const std::vector<CornerData>& corners);
    void BuildCenters(const std::vector<EdgeData>& edges);
    void ConnectEdges(std::vector<EdgeData> edges, bool vertical);

    std::shared_ptr<const GearTileSet> _tileSet;
    Engine::Vector2 _cellSize{1.0f, 1.0f};
    bool _tileEdges = false;
    std::vector<GearPlacement> _placements;
    std::map<std::pair<int, int>, GearPlacement> _byCoord;
    std::vector<Engine::Vector2Int> _coordSet;
    // Where the builder's origin lies in the placements' plane.
    Engine::Vector2 _origin;
    std::vector<Engine::SpriteRenderer*> _corners;
    std::vector<Engine::SpriteRenderer*> _edges;
    std::vector<Engine::SpriteRenderer*> _centers;
};
} // namespace Core::GameGrid
