/*
 * Reads three sheets into two lists: player units grouped by id with their levels, and flat enemy
 * units. Parse picks the reader by the exact sheet name. The general sheet only fills in units
 * that the player sheet has already created, so it must come second, and again after each new
 * parse of the player sheet. Lookups scan the lists in order and return references into them,
 * which a new parse of the same sheet invalidates.
 */
#include "Meta/UnitsMeta.h"

#include <stdexcept>

#include "Hollin/Economy/EconomyParser.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Utils/NumberParsing.h"
#include "Hollin/Utils/ParseHelper.h"
#include "engine/Log/Log.h"

namespace Meta
{
using CustomTools::GoogleSheetsLoader::ValueRange;
using CustomTools::GoogleSheetsLoader::ValueRow;
using Hollin::Utils::NumberParsing;
using Hollin::Utils::ParseHelper;

namespace
{
// Only the first cell decides: a row with a blank id counts as blank even when later cells are
// filled.
bool IsBlankRow(const ValueRow& row)
{
    return row.empty() || NumberParsing::TrimBlanks(row[0]).empty();
}

// "true" or "false" in any letter case, blanks around allowed.
bool ParseBool(std::string_view text)
{
    // Works on a trimmed copy, so " TRUE " becomes "true" while the error below can still quote
    // the cell as written. Other spellings, such as "1" or "yes", throw.
    std::string lower(NumberParsing::TrimBlanks(text));
    for (char& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (lower == "true")
    {
        return true;
    }
    if (lower == "false")
    {
        return false;
    }
    throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid Boolean.");
}

// Reads seven adjacent columns starting at healthColumn: 3 to 9 for player units, 1 to 7 for
// enemies. Moving a stat column in one sheet therefore means moving it in the other, and a row
// that ends too early throws.
UnitMeta ReadStats(const ValueRow& row, std::string id, size_t healthColumn)
{
    UnitMeta meta;
    meta.Id = std::move(id);
    meta.Health = ParseHelper::ParseInt(row.at(healthColumn));
    meta.Damage = ParseHelper::ParseFloat(row.at(healthColumn + 1));
    meta.MoveSpeed = ParseHelper::ParseFloat(row.at(healthColumn + 2));
    meta.AttackCooldown = ParseHelper::ParseFloat(row.at(healthColumn + 3));
    meta.AttackRange = ParseHelper::ParseFloat(row.at(healthColumn + 4));
    meta.AOERange = ParseHelper::ParseFloat(row.at(healthColumn + 5));
    meta.Scale = ParseHelper::ParseFloat(row.at(healthColumn + 6));
    return meta;
}
} // namespace

const GroupedPlayerUnitMeta& UnitsMeta::GetPlayerUnit(std::string_view unitId) const
{
    for (const auto& unit : _playerUnits)
    {
        if (unit.Id == unitId)
        {
            return unit;
        }
    }
    throw std::out_of_range("Sequence contains no matching element");
}

GroupedPlayerUnitMeta& UnitsMeta::FindPlayerUnit(std::string_view unitId)
{
    // Reuses the const lookup and its exception. Casting const away is valid because this method
    // is not const, so the list it points into is not const either.
    return const_cast<GroupedPlayerUnitMeta&>(std::as_const(*this).GetPlayerUnit(unitId));
}

const UnitMeta& UnitsMeta::GetEnemyUnit(std::string_view unitId) const
{
    for (const auto& unit : _enemyUnits)
    {
        if (unit.Id == unitId)
        {
            return unit;
        }
    }
    throw std::out_of_range("Sequence contains no matching element");
}

void UnitsMeta::Parse(std::string_view sheetName, const ValueRange& valueRange)
{
    if (sheetName == "Player Units")
    {
        ParsePlayerUnits(valueRange);
    }
    else if (sheetName == "Enemy Units")
    {
        ParseEnemyUnits(valueRange);
    }
    else if (sheetName == "Player Units General")
    {
        ParseGeneral(valueRange);
    }
    else
    {
        // An unknown name is only logged; both lists keep their contents.
        Engine::Log::Error("Unknown Sheet");
    }
}

void UnitsMeta::ParsePlayerUnits(const ValueRange& valueRange)
{
    // The stored list is replaced only after all rows have been read and sorted, so a throwing row
    // leaves it as it was.
    std::vector<GroupedPlayerUnitMeta> units;
    for (size_t i = 1; i < valueRange.size(); ++i)
    {
        const auto& row = valueRange[i];
        if (IsBlankRow(row))
        {
            continue;
        }
        const std::string& id = row.at(0);
        PlayerUnitMeta level;
        level.Level = ParseHelper::ParseInt(row.at(1));

        CurrencyList shopPrice;
        for (const auto& product : Hollin::Economy::EconomyParser::Parse(row.at(2)))
        {
            shopPrice.push_back(std::dynamic_pointer_cast<Hollin::Economy::EconomyCurrency>(product));
        }
        level.SetShopPrice(std::move(shopPrice));
        level.Meta = ReadStats(row, id, 3);

        Hollin::Economy::ProductList upgradePrice = Hollin::Economy::EconomyParser::Parse(row.at(10));
        for (const auto& product : upgradePrice)
        {
            if (auto cards = std::dynamic_pointer_cast<Hollin::Economy::UnitCards>(product))
            {
                // The cards of an upgrade price belong to the unit being upgraded, so they take
                // the row's id. The pointer shares the object in upgradePrice, so the change is
                // kept when the list is moved below.
                cards->SetId(id);
            }
        }
        level.SetUpgradePrice(std::move(upgradePrice));

        auto unit = std::ranges::find(units, id, &GroupedPlayerUnitMeta::Id);
        if (unit == units.end())
        {
            GroupedPlayerUnitMeta grouped;
            grouped.Id = id;
            // The id stands in as the name until ParseGeneral sets the real one.
            grouped.Name = id;
            units.push_back(std::move(grouped));
            unit = units.end() - 1;
        }
        unit->Add(std::move(level));
    }
    for (auto& unit : units)
    {
        // Sorting waits until all rows are grouped, so the sheet may list levels in any order.
        unit.SortLevels();
    }
    _playerUnits = std::move(units);
}

void UnitsMeta::ParseEnemyUnits(const ValueRange& valueRange)
{
    std::vector<UnitMeta> units;
    for (size_t i = 1; i < valueRange.size(); ++i)
    {
        const auto& row = valueRange[i];
        if (IsBlankRow(row))
        {
            continue;
        }
        units.push_back(ReadStats(row, row.at(0), 1));
    }
    _enemyUnits = std::move(units);
}

void UnitsMeta::ParseGeneral(const ValueRange& valueRange)
{
    for (size_t i = 1; i < valueRange.size(); ++i)
    {
        const auto& row = valueRange[i];
        // Writes straight into the stored unit; an id missing from the player units throws.
        GroupedPlayerUnitMeta& unit = FindPlayerUnit(row.at(0));
        unit.IsUnlocked = ParseBool(row.at(1));
        unit.Name = row.at(2);
        unit.Description = row.at(3);
    }
}
} // namespace Meta
