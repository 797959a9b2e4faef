/*
 * Makes the cells of a level's board, either from grid text found under a header or from a size
 * alone, and measures the extent of a cell list. In both sources x counts from 0 at the first
 * column and y from 0 at the bottom line of the text or the first generated row.
 */
#include "Meta/CellDataParser.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <stdexcept>

#include "Hollin/Utils/NumberParsing.h"

namespace Meta
{
std::vector<CellData> CellDataParser::TryParseCellData(const CustomTools::GoogleSheetsLoader::ValueRange& block)
{
    const auto& headers = block.at(0);
    for (size_t column = 0; column < headers.size(); ++column)
    {
        if (headers[column] == CustomGridHeader)
        {
            // The first matching header wins, and at() throws when row 1 is missing or ends before
            // that column.
            return ParseCustomGrid(block.at(1).at(column));
        }
    }
    throw std::runtime_error("Fail");
}

std::vector<CellData> CellDataParser::ParseCustomGrid(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (true)
    {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // Tested after the push, so empty text still yields one empty line. A line feed at the
        // very end likewise adds an empty last line, which takes row 0 and moves the others up by
        // one.
        if (end == std::string_view::npos)
        {
            break;
        }
        start = end + 1;
    }

    std::vector<CellData> cells;
    const int lineCount = static_cast<int>(lines.size());
    for (int i = 0; i < lineCount; ++i)
    {
        // Text runs from top to bottom but y grows upwards: of three lines, the first gets y = 2
        // and the last y = 0.
        const int y = lineCount - 1 - i;
        std::string_view line = lines[static_cast<size_t>(i)];
        int x = 0;
        size_t p = 0;
        while (p < line.size())
        {
            // A run of separators counts as one, so "1,,5" puts 5 in column 1. Leaving a hole
            // takes a non-integer piece: "1,x,5" puts 5 in column 2.
            if (line[p] == ',' || line[p] == ' ')
            {
                ++p;
                continue;
            }
            size_t q = p;
            while (q < line.size() && line[q] != ',' && line[q] != ' ')
            {
                ++q;
            }
            int32_t flags = 0;
            if (Hollin::Utils::NumberParsing::TryParseInt32(line.substr(p, q - p), flags) ==
                Hollin::Utils::NumberParsing::Result::Ok)
            {
                cells.emplace_back(Engine::Vector2Int(x, y), static_cast<CellFlags>(flags));
            }
            ++x;
            p = q;
        }
    }
    return cells;
}

Engine::Vector2Int CellDataParser::CalculateGridSize(const std::vector<CellData>& cells)
{
    if (cells.empty())
    {
        return {0, 0};
    }
    auto [minX, maxX] =
        std::ranges::minmax(cells | std::views::transform([](const CellData& c) { return c.Coord().x; }));
    auto [minY, maxY] =
        std::ranges::minmax(cells | std::views::transform([](const CellData& c) { return c.Coord().y; }));
    // Both ends count, so x from 2 to 5 gives a width of 4. The result is a size only; where the
    // cells begin is not part of it.
    return {maxX - minX + 1, maxY - minY + 1};
}

std::vector<CellData> CellDataParser::GetClear(Engine::Vector2Int size)
{
    std::vector<CellData> cells;
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            cells.emplace_back(Engine::Vector2Int(x, y), CellFlags::None);
        }
    }
    return cells;
}

std::vector<CellData> CellDataParser::ParseUnlockedCircles(Engine::Vector2Int size,
                                                           Engine::Vector2Int unlockedFromCenter)
{
    std::vector<CellData> cells;
    // The centre falls on a cell for an odd size (5 gives 2) and between two cells for an even one
    // (4 gives 1.5).
    const float centerX = static_cast<float>(size.x - 1) / 2.0f;
    const float centerY = static_cast<float>(size.y - 1) / 2.0f;
    for (int y = 0; y < size.y; ++y)
    {
        for (int x = 0; x < size.x; ++x)
        {
            // Each axis is tested by itself, so the unlocked area is a rectangle. The comparison
            // is strict: with 5 columns and a reach of 2, columns 1 to 3 are unlocked.
            bool unlocked = std::abs(centerX - static_cast<float>(x)) < static_cast<float>(unlockedFromCenter.x) &&
                            std::abs(centerY - static_cast<float>(y)) < static_cast<float>(unlockedFromCenter.y);
            cells.emplace_back(Engine::Vector2Int(x, y), unlocked ? CellFlags::Unlocked : CellFlags::None);
        }
    }
    return cells;
}
} // namespace Meta
