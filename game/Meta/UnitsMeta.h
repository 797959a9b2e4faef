#pragma once

#include <string_view>
#include <vector>

#include "CustomTools/GoogleSheetsLoader/ISheetsValueRangeParser.h"
#include "Meta/GroupedPlayerUnitMeta.h"
#include "Meta/UnitMeta.h"

namespace Meta
{
class MetaJson;

// Every fighting unit's stats: the player's units level by level and the enemy units.
class UnitsMeta final : public CustomTools::GoogleSheetsLoader::ISheetsValueRangeParser
{
public:
    [[nodiscard]] const std::vector<GroupedPlayerUnitMeta>& PlayerUnits() const { return _playerUnits; }
    [[nodiscard]] const std::vector<UnitMeta>& EnemyUnits() const { return _enemyUnits; }
    // The first unit with exactly that id; throws std::out_of_range when there is none.
    [[nodiscard]] const GroupedPlayerUnitMeta& GetPlayerUnit(std::string_view unitId) const;
    [[nodiscard]] const UnitMeta& GetEnemyUnit(std::string_view unitId) const;

    // "Player Units", "Enemy Units" or "Player Units General" (after "Player Units"); any other name logs
    // "Unknown Sheet".
    void Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange) override;

private:
    friend class MetaJson;

    [[nodiscard]] GroupedPlayerUnitMeta& FindPlayerUnit(std::string_view unitId);
    void ParsePlayerUnits(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange);
    void ParseEnemyUnits(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange);
    void ParseGeneral(const CustomTools::GoogleSheetsLoader::ValueRange& valueRange);

    std::vector<GroupedPlayerUnitMeta> _playerUnits;
    std::vector<UnitMeta> _enemyUnits;
};
} // namespace Meta
