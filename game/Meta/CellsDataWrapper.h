#pragma once

#include <utility>
#include <vector>

#include "Meta/CellData.h"

namespace Meta
{
// Holds the board's cells of one level.
class CellsDataWrapper
{
public:
    CellsDataWrapper() = default;
    explicit CellsDataWrapper(std::vector<CellData> cells) : _cells(std::move(cells)) {}

    [[nodiscard]] const std::vector<CellData>& Cells() const { return _cells; }

private:
    std::vector<CellData> _cells;
};
} // namespace Meta
