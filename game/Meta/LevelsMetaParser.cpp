/*
 * Cuts the levels sheet into blocks, one per level, and reads the wave rows and reward columns
 * found in them.
 */
#include "Meta/LevelsMetaParser.h"

#include <fmt/format.h>

#include "Hollin/Economy/EconomyParser.h"
#include "Hollin/Utils/ParseHelper.h"
#include "Meta/LevelWaveParser.h"

namespace Meta
{
using CustomTools::GoogleSheetsLoader::ValueRange;
using CustomTools::GoogleSheetsLoader::ValueRow;

ValueRange LevelsMetaParser::SelectLevelRange(size_t startFrom, const ValueRange& rows)
{
    ValueRange block;
    for (size_t i = startFrom; i < rows.size(); ++i)
    {
        // The starting row is exempt, since it is normally a "Level Number" row itself and would
        // end the block at once. With such rows at 0 and 5, starting from 0 gives rows 0 to 4.
        if (i > startFrom && !rows[i].empty() && rows[i][0] == LevelNumberHeader)
        {
            break;
        }
        block.push_back(rows[i]);
    }
    return block;
}

WaveList LevelsMetaParser::ParseWaves(const ValueRange& rows)
{
    WaveList waves;
    // With just a header row, or no rows at all, the loop does not run and the list stays empty.
    for (size_t i = 1; i < rows.size(); ++i)
    {
        waves.push_back(LevelWaveParser::Parse(rows[0], rows[i]));
    }
    return waves;
}

Hollin::Economy::ProductList LevelsMetaParser::ParseRewards(const ValueRow& headers, const ValueRow& levelLine)
{
    Hollin::Economy::ProductList products;
    for (size_t column = 0; column < headers.size(); ++column)
    {
        if (headers[column] != RewardHeader)
        {
            continue;
        }
        const std::string& cell = levelLine.at(column);
        size_t colon = cell.find(':');
        // "gold:50" splits into the id "gold" and the amount 50. Without a colon the whole cell
        // becomes the id and ParseInt gets empty text.
        std::string id = cell.substr(0, colon);
        int amount = Hollin::Utils::ParseHelper::ParseInt(
            colon == std::string::npos ? std::string_view() : std::string_view(cell).substr(colon + 1));
        auto parsed = Hollin::Economy::EconomyParser::Parse(fmt::format("{}:{}", id, amount));
        products.insert(products.end(), parsed.begin(), parsed.end());
    }
    return products;
}
} // namespace Meta
