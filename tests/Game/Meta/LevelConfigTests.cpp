/*
 * Follows a level from sheet text to the sorted table. Grid text becomes cells with coordinates
 * and flags, a block of rows becomes a LevelConfig with its base, grid, rewards and waves, and a
 * longer sheet is split into such blocks. Block builds the sample rows that the level tests share
 * and sometimes damage on purpose. The last tests separate what a copy shares from what a clone
 * duplicates.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Meta/CellDataParser.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelConfigExtensions.h"
#include "Meta/LevelWaveParser.h"
#include "Meta/LevelsMeta.h"
#include "Meta/LevelsMetaParser.h"

using namespace Meta;
using CustomTools::GoogleSheetsLoader::ValueRange;

namespace
{
// Writes each cell as "(x,y)flags" plus a space, so one string comparison checks order,
// coordinates and flags together. The trailing space is part of the expected texts, and an empty
// list gives an empty string.
std::string Cells(const std::vector<CellData>& cells)
{
    std::string text;
    for (const auto& c : cells)
    {
        text += "(" + std::to_string(c.Coord().x) + "," + std::to_string(c.Coord().y) + ")" +
                std::to_string(static_cast<int>(c.Flags())) + " ";
    }
    return text;
}

struct GridCase
{
    std::string Text;
    std::string Cells;
    Engine::Vector2Int Size;
};

class CustomGridTests : public ::testing::TestWithParam<GridCase>
{
};

// Row 0 holds the level headers and row 1 their values, row 2 the wave headers and rows 3 and 4
// the two waves. Tests index into these positions, so moving a row or column changes what they
// damage.
ValueRange Block(int number, const std::string& grid)
{
    return {{"Level Number", "Custom Grid", "Start Money", "Win", "Lose", "Forms", "Rewards", "Skin"},
            {std::to_string(number), grid, "20", "soft:50, cards:[{id:\"archer-1\", amount:2}]", "", "Single, V2",
             "money,wood", "grass"},
            {"Wave", "Health", "Enemies", "Spawn", "Delay", "Money"},
            {"1", "40,5", "{\"swordsman-1\": 2, \"archer-1\": 1}", "10", "3", "10"},
            {"2", "60", "", "0", "1.5", "15"}};
}
} // namespace

TEST_P(CustomGridTests, ReadsLinesBottomUp)
{
    const auto cells = CellDataParser::ParseCustomGrid(GetParam().Text);
    EXPECT_EQ(Cells(cells), GetParam().Cells);
    EXPECT_EQ(CellDataParser::CalculateGridSize(cells), GetParam().Size);
}

// The last text line is y = 0, yet cells come out in reading order: "1,1\n0,2" lists the y = 1
// pair first. A space separates pieces just as a comma does. The size is one more than the largest
// coordinate on each axis, so cells at x = 0 and x = 2 make a width of 3.
INSTANTIATE_TEST_SUITE_P(Cases, CustomGridTests,
                         ::testing::Values(GridCase{"1,1\n0,2", "(0,1)1 (1,1)1 (0,0)0 (1,0)2 ", {2, 2}},
                                           GridCase{"1 1,1", "(0,0)1 (1,0)1 (2,0)1 ", {3, 1}},
                                           // A non-integer piece takes its column but gives no cell.
                                           GridCase{"1,x,1", "(0,0)1 (2,0)1 ", {3, 1}},
                                           // A trailing line feed is an empty row 0: the cells start at y = 1.
                                           GridCase{"5,1\n", "(0,1)5 (1,1)1 ", {2, 1}},
                                           GridCase{"1\r\n1", "(0,1)1 (0,0)1 ", {1, 2}}, GridCase{"", "", {0, 0}}));

TEST(CellDataParserTests, GeneratedBoardsAndMissingHeader)
{
    EXPECT_EQ(Cells(CellDataParser::GetClear({2, 1})), "(0,0)0 (1,0)0 ");
    // A 1 by 1 unlocked area in a 3 by 1 board lands on the middle cell, x = 1.
    EXPECT_EQ(Cells(CellDataParser::ParseUnlockedCircles({3, 1}, {1, 1})), "(0,0)0 (1,0)1 (2,0)0 ");
    // The header is "Grid" where "Custom Grid" is expected, so no column matches.
    ValueRange noGrid{{"Level Number", "Grid"}, {"1", "1"}};
    try
    {
        (void)CellDataParser::TryParseCellData(noGrid);
        // By default FAIL records a failure and returns from the test without throwing, so the
        // catch below cannot hide it.
        FAIL();
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "Fail");
    }
}

TEST(LevelConfigTests, ParsesABlock)
{
    LevelConfig level;
    // The number passed in wins over the one in the sheet: the block says 1, and the level must
    // report 7.
    level.Parse(7, Block(1, "1,5\n2,0"));
    EXPECT_EQ(level.Base().Number(), 7);
    EXPECT_EQ(level.Base().StartMoney(), 20);
    EXPECT_EQ(level.Base().DevId().size(), 36u);
    EXPECT_EQ(level.ArenaSkinId(), "grass");
    EXPECT_EQ(level.Grid().Size(), Engine::Vector2Int(2, 2));
    EXPECT_EQ(level.Grid().CellSize(), Engine::Vector2(1, 1));
    EXPECT_EQ(level.GearSettings().AllowedForms(), (std::vector<std::string>{"Single", "V2"}));
    EXPECT_EQ(level.GearSettings().AllowedRewards(), (std::vector<std::string>{"money", "wood"}));
    ASSERT_EQ(level.Rewards().RewardsWin().size(), 2u);
    EXPECT_TRUE(level.Rewards().RewardsLose().empty());
    // Same address, so GetRewards hands out the stored win list and not a copy.
    EXPECT_EQ(&level.Rewards().GetRewards(true), &level.Rewards().RewardsWin());
    ASSERT_EQ(level.Waves().size(), 2u);
    const auto& wave = *level.Waves()[0];
    // The cell is "40,5": a comma works as the decimal separator here, and the second wave's delay
    // "1.5" shows that a point does too.
    EXPECT_FLOAT_EQ(wave.EnemyBaseHealth(), 40.5f);
    EXPECT_EQ(wave.Enemies(), (std::vector<EnemyData>{{"swordsman-1", 2}, {"archer-1", 1}}));
    EXPECT_TRUE(level.Waves()[1]->Enemies().empty());
    EXPECT_FLOAT_EQ(level.Waves()[1]->StartDelay(), 1.5f);
    EXPECT_EQ(LevelConfigExtensions::GetId(level), "level_7");

    auto bad = Block(1, "1");
    // Row 3, cell 5 is the first wave's money, an integer column, so a fraction is refused.
    bad[3][5] = "1.5";
    EXPECT_THROW(LevelConfig().Parse(1, bad), std::invalid_argument);
    bad = Block(1, "1");
    // Cutting the value row to six cells removes the rewards and the skin while their headers
    // remain, so the read goes past the end of the row.
    bad[1].resize(6);
    EXPECT_THROW(LevelConfig().Parse(1, bad), std::out_of_range);
}

TEST(LevelConfigTests, CopySharesWavesButNotBase)
{
    LevelConfig source;
    source.Parse(3, Block(3, "5"));
    LevelConfig copy(source);
    // The base is the copy's own, so the new number must not reach the source, while the DevId is
    // carried over.
    copy.BaseExact().SetNumber(12);
    EXPECT_EQ(source.Base().Number(), 3);
    EXPECT_EQ(copy.Base().DevId(), source.Base().DevId());
    EXPECT_EQ(copy.Waves()[0].get(), source.Waves()[0].get());
    EXPECT_EQ(copy.Rewards().RewardsWin()[0].get(), source.Rewards().RewardsWin()[0].get());
    // The copy has its own reward list, but the elements in it are the shared objects compared
    // above.
    EXPECT_NE(&copy.Rewards().RewardsWin(), &source.Rewards().RewardsWin());
}

TEST(LevelsMetaParserTests, BlocksWavesAndRewardColumns)
{
    ValueRange sheet = Block(1, "5");
    ValueRange second = Block(2, "5");
    sheet.insert(sheet.end(), second.begin(), second.end());
    EXPECT_EQ(LevelsMetaParser::SelectLevelRange(0, sheet).size(), 5u);
    EXPECT_EQ(LevelsMetaParser::SelectLevelRange(5, sheet).size(), 5u);
    // The joined sheet has ten rows with the second header at row 5. A range runs from its start
    // to the next level header or the end of the sheet, so starting at row 7 leaves 3 rows.
    EXPECT_EQ(LevelsMetaParser::SelectLevelRange(7, sheet).size(), 3u);

    auto products = LevelsMetaParser::ParseRewards({"x", "Reward Type", "Reward Type"}, {"", "soft: 10", "hard:2"});
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0]->Id(), "soft");
    EXPECT_EQ(products[1]->Amount(), 2);

    // Blank text means no enemies, while a fractional count or an unquoted key is an error.
    EXPECT_TRUE(LevelWaveParser::ParseEnemies("  ").empty());
    EXPECT_ANY_THROW((void)LevelWaveParser::ParseEnemies("{\"a\": 1.5}"));
    EXPECT_ANY_THROW((void)LevelWaveParser::ParseEnemies("{a: 1}"));
    EXPECT_EQ(LevelWaveParser::ParseReward(""), nullptr);
    // With several rewards in the text, the first one is taken.
    EXPECT_EQ(LevelWaveParser::ParseReward("hard:3, soft:1")->Id(), "hard");
}

TEST(LevelsMetaTests, SortIsStableAndCloneIsDeep)
{
    LevelsMeta table;
    LevelList levels;
    // The repeated 3 tests stability: sorting gives 1, 2, 3, 3, and index 2 must be the level that
    // was first in the input.
    for (int number : {3, 1, 3, 2})
    {
        auto level = std::make_shared<LevelConfig>();
        level->Parse(number, Block(number, "5"));
        levels.push_back(level);
    }
    auto firstThree = levels[0];
    table.SetLevels(levels);
    // Parsing an empty range must leave the levels in place, since four are still expected below.
    table.Parse("Levels", {});
    table.SortLevels();
    ASSERT_EQ(table.Levels().size(), 4u);
    EXPECT_EQ(table.Levels()[0]->Base().Number(), 1);
    EXPECT_EQ(table.Levels()[2], firstThree);

    auto clone = table.Clone();
    ASSERT_EQ(clone->Levels().size(), 4u);
    EXPECT_NE(clone->Levels()[0].get(), table.Levels()[0].get());
    // Unlike the copy constructor, Clone makes new wave objects as well as new levels, though
    // identity and grid size stay equal.
    EXPECT_NE(clone->Levels()[0]->Waves()[0].get(), table.Levels()[0]->Waves()[0].get());
    EXPECT_EQ(clone->Levels()[0]->Base().DevId(), table.Levels()[0]->Base().DevId());
    EXPECT_EQ(clone->Levels()[0]->Grid().Size(), table.Levels()[0]->Grid().Size());
}
