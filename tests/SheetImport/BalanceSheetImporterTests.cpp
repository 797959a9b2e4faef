/*
 * Checks the import of the balance sheets into the game's tables. The shipped sheets must import
 * without logged errors, agree with the built data files and keep some pricing promises. The
 * rejection tests take a copy of the same sheets, spoil one cell or drop a piece, and expect an
 * error that names the place. All of them start from ShippedTabs, which reads the folder once and
 * shares the result.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "CustomTools/GoogleSheetsLoader/SheetImportError.h"
#include "Game/Hollin/Utils/LogCaptureFixture.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Utils/TypeExtensions.h"
#include "Meta/MetaAssetKeys.h"
#include "Meta/MetaJson.h"
#include "Meta/TalentId.h"
#include "SheetImport/BalanceSheetImporter.h"

using namespace CustomTools::GoogleSheetsLoader;
using SheetImport::BalanceSheetImporter;

namespace
{
// The content folder is fixed when the tests are built, so they don't depend on the working
// directory.
const std::filesystem::path kSheets = std::filesystem::path(COGFORT_CONTENT_DIR) / "sheets";

// The static is filled at the first call and reused after it. It is handed out as const, so a test
// that wants to spoil a cell has to make its own copy and can't affect the others.
const BalanceSheetImporter::Tabs& ShippedTabs()
{
    static const BalanceSheetImporter::Tabs tabs = BalanceSheetImporter::ReadTabs(kSheets);
    return tabs;
}

class BalanceSheetImporterTests : public LogCaptureFixture
{
};
} // namespace

TEST_F(BalanceSheetImporterTests, ShippedSheetsImportCleanly)
{
    Meta::BalanceTables tables = BalanceSheetImporter::Import(ShippedTabs());
    EXPECT_EQ(_log->Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(_log->Count(Engine::LogLevel::Exception), 0u);

    // Stops the test here if levels are missing, since Levels()[0] is read further down.
    ASSERT_GE(tables.Levels->Levels().size(), 8u);
    for (size_t i = 0; i < tables.Levels->Levels().size(); ++i)
    {
        const auto& level = *tables.Levels->Levels()[i];
        // Level numbers start at 1 and follow the order in the sheet, so index 0 must hold level
        // 1.
        EXPECT_EQ(level.Base().Number(), static_cast<int>(i) + 1);
        const auto size = level.Grid().Size();
        // The grid must have a cell for each position: a size of 3 by 2 needs 6 entries.
        EXPECT_EQ(level.Grid().CustomCellDatas().size(), static_cast<size_t>(size.x * size.y)) << i;
        for (const auto& wave : level.Waves())
        {
            EXPECT_GT(wave->EnemyBaseHealth(), 0.0f);
        }
    }
    EXPECT_GE(tables.Levels->Levels()[0]->Waves().size(), 2u);
    // Ties the sheet to the code: each TalentId constant needs a talent, so adding a constant
    // without a row in the sheet fails here.
    EXPECT_EQ(tables.Talents->Talents().size(), Hollin::Utils::TypeExtensions::GetConstValues<Meta::TalentId>().size());
    EXPECT_EQ(tables.Units->PlayerUnits().size(), 5u);
    EXPECT_EQ(tables.Units->EnemyUnits().size(), 13u);
    EXPECT_EQ(tables.GearShopSlots->Slots().size(), 3u);
    EXPECT_EQ(tables.Currencies->Configs().size(), 2u);
    EXPECT_FALSE(tables.Stats->TalentUpgradePrice().empty());
    EXPECT_EQ(tables.Tutorials->GetStepMeta("FirstEnter", 8).StepNumber(), 8);
    // Counted again because the getters called since the first check could have logged an error as
    // well.
    EXPECT_EQ(_log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(BalanceSheetImporterTests, BuiltAssetsReadBackAsTheyWereWritten)
{
    // Works on the data folder written by the build, so that must have been produced before this
    // test runs.
    const std::filesystem::path data(COGFORT_DATA_DIR);
    Meta::BalanceTables tables = Meta::BalanceTables::LoadAssets(data);
    // The file is parsed before it is compared, so its spacing and line breaks don't matter, only
    // its values.
    auto fileJson = [&](std::string_view key)
    {
        std::ifstream file(Meta::BalanceTables::AssetPath(data, key));
        return Meta::MetaJson::Json::parse(file);
    };
    EXPECT_EQ(Meta::MetaJson::Write(*tables.Levels), fileJson(Meta::MetaAssetKeys::LevelsMeta));
    EXPECT_EQ(Meta::MetaJson::Write(*tables.Currencies), fileJson(Meta::MetaAssetKeys::CurrencyConfig));
    EXPECT_EQ(Meta::MetaJson::Write(*tables.Tutorials), fileJson(Meta::MetaAssetKeys::TutorialsMeta));
    EXPECT_EQ(Meta::MetaJson::Write(*tables.Stats), fileJson(Meta::MetaAssetKeys::BaseStats));
    EXPECT_EQ(Meta::MetaJson::Write(*tables.Gears), fileJson(Meta::MetaAssetKeys::GearsMeta));
    EXPECT_EQ(Meta::MetaJson::Write(*tables.Units), fileJson(Meta::MetaAssetKeys::UnitsMeta));
    EXPECT_EQ(Meta::MetaJson::Write(*tables.Talents), fileJson(Meta::MetaAssetKeys::TalentsMeta));
    EXPECT_EQ(Meta::MetaJson::Write(*tables.GearShopSlots), fileJson(Meta::MetaAssetKeys::GearShopSlots));

    // The import of the shipped sheets gives the same tables (the level rows' ids aside).
    Meta::BalanceTables imported = BalanceSheetImporter::Import(ShippedTabs());
    // Units and gears are compared in full, levels only by their number. A difference here means
    // that the built files no longer match the sheets.
    EXPECT_EQ(Meta::MetaJson::Write(*imported.Units), Meta::MetaJson::Write(*tables.Units));
    EXPECT_EQ(Meta::MetaJson::Write(*imported.Gears), Meta::MetaJson::Write(*tables.Gears));
    ASSERT_EQ(imported.Levels->Levels().size(), tables.Levels->Levels().size());
    EXPECT_EQ(tables.Units->GetPlayerUnit("swordsman-1").MetasByLevel()[0].ShopPrice()[0]->Id(), "money");
}

namespace
{
// One cell to overwrite and the error it should cause. Row and Column are zero-based indexes into
// the tab, except that a negative Row addresses a level block as decoded in the test below.
struct BadCell
{
    const char* Name;
    const char* Tab;
    int Row;
    int Column;
    const char* Value;
    const char* Message; // the expected start of the error text
};

class BadSheetTests : public LogCaptureFixture, public ::testing::WithParamInterface<BadCell>
{
};

// Finds the level's block by counting the rows that start with "Level Number" and returns the
// index of the row below that header. With headers at rows 0 and 5, level 2 gives 6. Fewer headers
// than asked for give -1.
int LevelValuesRow(const ValueRange& rows, int level)
{
    int seen = 0;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        if (!rows[r].empty() && rows[r][0] == "Level Number" && ++seen == level)
        {
            return static_cast<int>(r) + 1;
        }
    }
    return -1;
}
} // namespace

TEST_P(BadSheetTests, RejectsWithTabRowAndColumn)
{
    const BadCell& c = GetParam();
    // A copy, because the cell is overwritten below and the shared tabs must stay as they are.
    BalanceSheetImporter::Tabs tabs = ShippedTabs();
    ValueRange& rows = tabs.at(c.Tab);
    // Negative rows address the level blocks: -n is level n's values row, -(100 n + k) its k-th wave row.
    int row = c.Row;
    if (row < 0)
    {
        // A value below 100 is its own remainder and so is the level itself: -2 gives level 2 and
        // no offset. For -201 the remainder is 1, so the level is 201 / 100 = 2 and the offset is
        // 1 + 1 = 2, which steps over the row between the values row and the first wave.
        int level = -row % 100 == -row ? -row : -row / 100;
        row = LevelValuesRow(rows, level) + (-row >= 100 ? 1 + (-row % 100) : 0);
    }
    // Rows can be shorter than the tab is wide, so the row is padded with empty cells until the
    // target column exists; writing past its end would be undefined behaviour.
    if (static_cast<int>(rows.at(static_cast<size_t>(row)).size()) <= c.Column)
    {
        rows[static_cast<size_t>(row)].resize(static_cast<size_t>(c.Column) + 1);
    }
    rows[static_cast<size_t>(row)][static_cast<size_t>(c.Column)] = c.Value;
    try
    {
        (void)BalanceSheetImporter::Import(tabs);
        // Reached only when the import accepts the bad cell. An exception of another type isn't
        // caught here and fails the test too.
        FAIL() << "imported";
    }
    catch (const SheetImportError& e)
    {
        // The reported place must be the cell that was changed, in the same zero-based counting,
        // even where the fault shows only by comparison with another row.
        EXPECT_EQ(e.Tab(), c.Tab);
        EXPECT_EQ(e.Row(), row);
        EXPECT_EQ(e.Column(), c.Column);
        // The expected text may stand anywhere in the message, so wording around it is free to
        // change; the full message is printed on a mismatch.
        EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
}

// Most cases put a bad value in a cell, but some values are fine alone and clash with their
// surroundings: "H2" is a known form, yet "metal-bar" already has V2, and a 4 in level 3's values
// row breaks the numbering. "1 1\n5 1\n" fails for its last line feed, which opens an empty third
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSheetTests,
    ::testing::Values(
        BadCell{"BadDecimal", "Base Stats", 0, 1, "1.000.5", "player base hp \"1.000.5\" is not a decimal number"},
        BadCell{"BadInteger", "Gears", 3, 3, "x", "shop price \"x\" is not an integer"},
        BadCell{"UnknownRewardType", "Gears", 2, 6, "gold", "unknown reward type \"gold\""},
        BadCell{"UnknownForm", "Gears", 2, 2, "V3", "unknown gear form \"V3\""},
        BadCell{"FormChangesWithLevel", "Gears", 2, 2, "H2", "gear \"metal-bar\" has form H2 here and V2"},
        BadCell{"RewardChangesWithLevel", "Gears", 3, 6, "wood", "gear \"metal-bar\" pays wood here and metal"},
        BadCell{"GearLevelGap", "Gears", 4, 1, "5", "the levels of \"metal-bar\" must run 1, 2, 3"},
        BadCell{"BadTalentEnum", "Talents", 1, 3, "Legendary", "unknown rarity \"Legendary\""},
        BadCell{"UndefinedTalentNumber", "Talents", 1, 5, "7", "unknown value type \"7\""},
        BadCell{"UnknownTalent", "Talents", 1, 0, "base-health", "unknown talent \"base-health\""},
        BadCell{"UnknownPlayerUnit", "Player Units", 1, 0, "knight-1", "unknown player unit \"knight-1\""},
        BadCell{"ShopPriceInSoft", "Player Units", 1, 2, "soft:10", "the shop price is paid in"},
        BadCell{"UnknownEconomyKey", "Player Units", 1, 10, "cards:3, gems:2", "unknown key \"gems\""},
        BadCell{"BadFlag", "Player Units General", 1, 1, "yes", "unlocked \"yes\" is neither true nor false"},
        BadCell{"InLevelCurrencyInWallet", "Currencies", 1, 0, "money", "unknown currency \"money\""},
        BadCell{"UnknownArenaSkin", "Levels", -2, 7, "beach", "unknown arena skin \"beach\""},
        BadCell{"GridWithLetter", "Levels", -2, 1, "1 1\n1 x\n5 1", "grid line 2: \"x\" is not a cell"},
        BadCell{"GridTrailingLineFeed", "Levels", -2, 1, "1 1\n5 1\n", "grid line 3 is empty"},
        BadCell{"GridRagged", "Levels", -2, 1, "1 1 1\n5 1", "grid line 2 has 2 cells where line 1 has 3"},
        BadCell{"GridWithoutMainGear", "Levels", -2, 1, "1 1\n1 1", "the grid has no main-gear cell"},
        BadCell{"TutorialRoomAroundMainGear", "Levels", -1, 1, "1 1 1\n1 5 0", "the first level needs plain unlocked"},
        BadCell{"EnemyTowerWithoutHealth", "Levels", -201, 1, "0", "enemy base health is 0; it must be above 0"},
        BadCell{"UnknownEnemy", "Levels", -201, 2, "{\"dragon-1\": 1}", "unknown enemy unit \"dragon-1\""},
        BadCell{"EnemiesNotJson", "Levels", -201, 2, "{swordsman-1: 1}", "are not a JSON object"},
        BadCell{"UnitUnlockUnknown", "Levels", -2, 3, "unitUnlock:\"dragon-1\"",
                "unit unlock names an unknown player unit"},
        BadCell{"LevelOutOfOrder", "Levels", -3, 0, "4", "levels are numbered 1, 2, 3, ... in order; 4 stands where 3"},
        BadCell{"UnknownTutorial", "Tutorial Texts", 1, 0, "Intro", "unknown tutorial \"Intro\""},
        BadCell{"UnknownPosition", "Tutorial Texts", 1, 4, "Left", "unknown popup position \"Left\""},
        BadCell{"BadSlotWeight", "Gear Shop Slots", 2, 1, "heavy", "weight \"heavy\" is not a decimal number"}),
    [](const auto& info) { return info.param.Name; });

// Covers what a single changed cell can't: absent tabs and rows, and rows in the wrong place. Each
// part starts again from a fresh copy, so no damage carries over to the next.
TEST(BalanceSheetImporterMissingData, MissingTabsAndTalentsFail)
{
    BalanceSheetImporter::Tabs tabs = ShippedTabs();
    tabs.erase("Reroll");
    EXPECT_THROW((void)BalanceSheetImporter::Import(tabs), SheetImportError);

    tabs = ShippedTabs();
    ValueRange& levels = tabs.at("Levels");
    // Copies the first row below itself, so a header stands where the level's values belong. The
    // error is expected at row 0, where the broken block starts.
    levels.insert(levels.begin() + 1, levels.front());
    try
    {
        (void)BalanceSheetImporter::Import(tabs);
        FAIL();
    }
    catch (const SheetImportError& e)
    {
        EXPECT_EQ(e.Row(), 0);
        EXPECT_NE(std::string(e.what()).find("a level block is a header row"), std::string::npos);
    }

    tabs = ShippedTabs();
    // Drops the last row of the general table, so the two unit tabs no longer agree.
    tabs.at("Player Units General").pop_back();
    EXPECT_THROW((void)BalanceSheetImporter::Import(tabs), SheetImportError);

    tabs = ShippedTabs();
    ValueRange& talents = tabs.at("Talents");
    // The check for an empty row comes first because row[0] may not be read on one.
    std::erase_if(talents, [](const ValueRow& row) { return !row.empty() && row[0] == "gear-rotation-speed"; });
    try
    {
        (void)BalanceSheetImporter::Import(tabs);
        FAIL();
    }
    catch (const SheetImportError& e)
    {
        EXPECT_NE(std::string(e.what()).find("talent \"gear-rotation-speed\" is missing"), std::string::npos);
    }
}

// Unit upgrades are paid in cards and hard, and a new player can pay the first one after the first level.
TEST_F(BalanceSheetImporterTests, UnitUpgradesCostCardsAndHardAndTheFirstIsAffordableAfterLevelOne)
{
    Meta::BalanceTables tables = BalanceSheetImporter::Import(ShippedTabs());
    // Adds up the amounts of the products that match in both class and id, so a price split over
    // several entries counts in full. No match, or an empty list, gives 0, which is what the check
    // against soft relies on.
    const auto amountOf =
        [](const Hollin::Economy::ProductList& products, const std::string& kind, const std::string& id)
    {
        int sum = 0;
        for (const auto& product : products)
        {
            const bool cards = dynamic_cast<const Hollin::Economy::UnitCards*>(product.get()) != nullptr;
            const bool currency = dynamic_cast<const Hollin::Economy::EconomyCurrency*>(product.get()) != nullptr;
            if (((kind == "cards" && cards) || (kind == "currency" && currency)) && product->Id() == id)
            {
                sum += product->Amount();
            }
        }
        return sum;
    };
    for (const auto& unit : tables.Units->PlayerUnits())
    {
        for (const auto& row : unit.MetasByLevel())
        {
            EXPECT_EQ(amountOf(row.UpgradePrice(), "currency", "soft"), 0) << unit.Id;
            // A row may have no upgrade price at all. Where there is one, it must ask for both
            // hard and cards of that same unit, not of another.
            if (!row.UpgradePrice().empty())
            {
                EXPECT_GT(amountOf(row.UpgradePrice(), "currency", "hard"), 0) << unit.Id;
                EXPECT_GT(amountOf(row.UpgradePrice(), "cards", unit.Id), 0) << unit.Id;
            }
        }
    }
    // Hard that a new player owns before the first level; the other currencies add 0.
    int startHard = 0;
    for (const auto& currency : tables.Currencies->Configs())
    {
        startHard += currency.Id() == "hard" ? currency.DefaultAmount() : 0;
    }
    const auto& firstWin = tables.Levels->Levels()[0]->Rewards().RewardsWin();
    const auto& swordsman = tables.Units->GetPlayerUnit("swordsman-1").MetasByLevel()[0].UpgradePrice();
    // Cards must come from the first win alone, while hard may also draw on the starting amount.
    // With 10 hard at the start and 5 from the win, a price of up to 15 would pass.
    EXPECT_LE(amountOf(swordsman, "cards", "swordsman-1"), amountOf(firstWin, "cards", "swordsman-1"));
    EXPECT_LE(amountOf(swordsman, "currency", "hard"), startHard + amountOf(firstWin, "currency", "hard"));
}
