#pragma once

#include <string>

#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"

namespace Hollin::Utils
{
// One cell of a laid-out grid: its column/row and the world position of its centre. Equal by Coord only.
class Grid2DPlacement
{
public:
    Grid2DPlacement(Engine::Vector2Int coord, const Engine::Vector3& position) : _coord(coord), _position(position) {}
    Grid2DPlacement(int x, int y, const Engine::Vector3& position) : _coord(x, y), _position(position) {}

    [[nodiscard]] Engine::Vector2Int Coord() const { return _coord; }
    [[nodiscard]] const Engine::Vector3& Position() const { return _position; }
    [[nodiscard]] std::string ToString() const;

    friend bool operator==(const Grid2DPlacement& a, const Grid2DPlacement& b) { return a._coord == b._coord; }

private:
    Engine::Vector2Int _coord;
    Engine::Vector3 _position;
};
} // namespace Hollin::Utils
