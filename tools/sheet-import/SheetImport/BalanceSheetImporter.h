#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"
#include "Meta/BalanceTables.h"

namespace SheetImport
{
// Fills the balance tables from the spreadsheet tabs the way each table reads its tabs, and rejects what the
// tables would take silently but the game cannot play: unknown ids, unreadable cells, a board with cells
// missing, an enemy tower without health, levels out of order, talents missing. Every rejection is a
// SheetImportError naming the tab, row and column.
class BalanceSheetImporter
{
public:
    using Tabs = std::map<std::string, CustomTools::GoogleSheetsLoader::ValueRange, std::less<>>;

    // Every tab the import reads; each is a file "<tab>.tsv" in the sheets folder.
    static constexpr std::array<std::string_view, 13> kTabNames{"Currencies",
                                                                "Base Stats",
                                                                "Reroll",
                                                                "Gear Form",
                                                                "Gears",
                                                                "Gear Shop Slots",
                                                                "Player Units",
                                                                "Enemy Units",
                                                                "Player Units General",
                                                                "Talents",
                                                                "Tutorial Highlights",
                                                                "Tutorial Texts",
                                                                "Levels"};

    [[nodiscard]] static Tabs ReadTabs(const std::filesystem::path& sheetsDir);
    [[nodiscard]] static Meta::BalanceTables Import(const Tabs& tabs);
};
} // namespace SheetImport
