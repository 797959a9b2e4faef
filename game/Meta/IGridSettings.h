#pragma once

#include <vector>

#include "Meta/CellData.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"

namespace Meta
{
// A level's board: its size in columns and rows, and the flags of its cells.
class IGridSettings
{
public:
    virtual ~IGridSettings() = default;
    [[nodiscard]] virtual Engine::Vector2Int Size() const = 0;
    [[nodiscard]] virtual Engine::Vector2 CellSize() const = 0;
    [[nodiscard]] virtual const std::vector<CellData>& CustomCellDatas() const = 0;
};
} // namespace Meta
