#pragma once

#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"
#include "Meta/CellData.h"
#include "engine/Math/Vector2Int.h"

namespace Meta
{
// Reads the board-cell text of a level block and makes generated boards.
class CellDataParser
{
public:
    static constexpr std::string_view CustomGridHeader = "Custom Grid";

    // Row 1's cell under row 0's "Custom Grid" header; a block without that header throws "Fail".
    [[nodiscard]] static std::vector<CellData>
    TryParseCellData(const CustomTools::GoogleSheetsLoader::ValueRange& block);
    // Lines split at line feeds (the last line is row 0), pieces at commas and spaces; an integer piece is a cell's
    // flags, any other piece gives no cell but takes its column.
    [[nodiscard]] static std::vector<CellData> ParseCustomGrid(std::string_view text);
    // (0, 0) for no cells, else the extent of the coordinates.
    [[nodiscard]] static Engine::Vector2Int CalculateGridSize(const std::vector<CellData>& cells);
    [[nodiscard]] static std::vector<CellData> GetClear(Engine::Vector2Int size);
    [[nodiscard]] static std::vector<CellData> ParseUnlockedCircles(Engine::Vector2Int size,
                                                                    Engine::Vector2Int unlockedFromCenter);
};
} // namespace Meta
