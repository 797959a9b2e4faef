/*
 * Sorts the levels by number, and copies the table by writing it to JSON and reading it back, so a
 * copy carries just what the JSON form holds.
 */
#include "Meta/LevelsMeta.h"

#include <algorithm>

#include "Meta/MetaJson.h"

namespace Meta
{
void LevelsMeta::Parse(std::string_view /*sheetName*/,
                       const CustomTools::GoogleSheetsLoader::ValueRange& /*valueRange*/)
{
}

void LevelsMeta::SortLevels()
{
    std::ranges::stable_sort(_levels, {},
                             [](const std::shared_ptr<ILevelConfig>& level) { return level->Base().Number(); });
}

std::shared_ptr<LevelsMeta> LevelsMeta::Clone() const
{
    return MetaJson::ReadLevelsMeta(MetaJson::Write(*this));
}
} // namespace Meta
