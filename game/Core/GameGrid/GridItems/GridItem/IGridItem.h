#pragma once

#include <string>
#include <vector>

#include "engine/Math/Vector2Int.h"

namespace Core::GameGrid
{
// What the merge rule compares of two board items.
class IGridItem
{
public:
    virtual ~IGridItem() = default;
    [[nodiscard]] virtual std::string Id() const = 0;
    [[nodiscard]] virtual int Level() const = 0;
    [[nodiscard]] virtual std::vector<Engine::Vector2Int> GetLocalCoords() const = 0;
};
} // namespace Core::GameGrid
