/*
 * Feeds small hand-written sheets to the balance tables and checks the parsed values, the logged
 * errors and the exceptions. Many tables choose their parser by sheet name, and some sheets depend
 * on others: gears look up forms loaded earlier, and general unit data adds to units that already
 * exist. The log capture fixture lets a test tell a fault that is logged and survived from one
 * that throws. Row and column positions matter throughout, as most values are read by place.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Hollin/Utils/LogCaptureFixture.h"
#include "Hollin/Economy/UnitCards.h"
#include "Meta/BaseStats.h"
#include "Meta/GearShopSlotStats.h"
#include "Meta/GearsMeta.h"
#include "Meta/TalentsMeta.h"
#include "Meta/TutorialStepMetaExtensions.h"
#include "Meta/TutorialsMeta.h"
#include "Meta/UnitsMeta.h"

using namespace Meta;
using CustomTools::GoogleSheetsLoader::ValueRange;

namespace
{
class TableParseTests : public LogCaptureFixture
{
};

// Values start in the second cell of each row. The talent prices stop at the first empty cell, so
// 5 and 10 are read and 99 is not.
ValueRange BaseStatsTab(const std::string& hp)
{
    return {{"Hp", hp},  {"Step", "0,5"}, {"Cell", "10"}, {"Talents", "5", "10", "", "99"},
            {"L", "2"},  {"W", "1"},      {"C", "1"},     {"Ch", "0.3"},
            {"X2", "2"}, {"T", "3"}};
}
} // namespace

TEST_F(TableParseTests, BaseStatsAndReroll)
{
    BaseStats stats;
    stats.Parse("Base Stats", BaseStatsTab("100"));
    // The reroll sheet fills another part of the same object, and the values from the first sheet
    // must survive it.
    stats.Parse("Reroll", {{"Price", "10", "20", "40"}, {"Rv", "1"}});
    EXPECT_FLOAT_EQ(stats.PlayerBaseHp(), 100.0f);
    EXPECT_FLOAT_EQ(stats.MainGearStepDuration(), 0.5f);
    EXPECT_EQ(stats.TalentUpgradePrice(), (std::vector<int>{5, 10}));
    EXPECT_FLOAT_EQ(stats.RvGear().Chance, 0.3f);
    EXPECT_EQ(stats.TalentsLevelUnlock(), 3);
    EXPECT_EQ(stats.Reroll().Price(), (std::vector<int>{10, 20, 40}));
    EXPECT_EQ(_log->Count(Engine::LogLevel::Error), 0u);

    // A bad decimal is logged and reads 0; a bad integer throws; another name is an unknown sheet.
    stats.Parse("Base Stats", BaseStatsTab("1.000.5"));
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "Parsing failed: 1.000.5"));
    EXPECT_FLOAT_EQ(stats.PlayerBaseHp(), 0.0f);
    auto badInt = BaseStatsTab("1");
    // Row 2, cell 1 is the "Cell" value, which is read as an integer.
    badInt[2][1] = "ten";
    EXPECT_THROW(stats.Parse("Base Stats", badInt), std::invalid_argument);
    // Only the letter case differs from the accepted sheet name, and that is enough to make it
    // unknown.
    stats.Parse("base stats", BaseStatsTab("1"));
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "Unknown Sheet"));
}

TEST_F(TableParseTests, GearsNeedTheirFormsFirst)
{
    GearsMeta gears;
    ValueRange gearTab{{"Id"}, {"coin", "1", "H2", "0", "3", "0.25", "money", "3.5"}};
    // The row refers to form "H2", which is not loaded yet. The same tab parses once the form
    // sheet has been read.
    EXPECT_THROW(gears.Parse("Gears", gearTab), std::out_of_range);
    gears.Parse("Gear Form", {{"Id", "Shape"}, {"Single", "{1}"}, {"H2", "{1,1}"}, {"CornerLT", "{1,1}\n{1,0}"}});
    gears.Parse("Gears", gearTab);
    ASSERT_EQ(gears.Configs().size(), 1u);
    const GearConfig& coin = gears.Configs()[0];
    EXPECT_EQ(coin.Form().Id(), "H2");
    EXPECT_FLOAT_EQ(coin.Weight(), 3.0f);
    EXPECT_FLOAT_EQ(coin.Reward.Amount, 3.5f);
    EXPECT_EQ(gears.GetSingleForm()->Id(), "Single");
    // The bottom line of a shape is y = 0: "{1,1}\n{1,0}" fills both cells at y = 1 and only x = 0
    // at y = 0.
    EXPECT_EQ(gears.Forms()[2]->LocalCoords(), (std::vector<Engine::Vector2Int>{{0, 0}, {0, 1}, {1, 1}}));
    GearConfig main(gears.GetSingleForm(), -1);
    EXPECT_FLOAT_EQ(main.RotationsToReward, -1.0f);
    EXPECT_TRUE(main.Reward.Type.empty());
    gears.Parse("Gear", {});
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "Unknown Sheet: Gear"));
}

TEST_F(TableParseTests, ShopSlotWeights)
{
    GearShopSlotStats slots;
    // Two heading rows and no data give no slots, so even index 0 is out of range.
    slots.Parse("x", {{"S0"}, {"T", "W"}});
    EXPECT_TRUE(slots.Slots().empty());
    EXPECT_THROW((void)slots.GetSlot(0), std::out_of_range);

    // Each slot takes two columns, a reward and its weight. The seventh column has no partner and
    // makes no slot.
    slots.Parse("x", {{"S0", "", "S1", "", "S2", "", "extra"},
                      {"T", "W"},
                      {"money", "3", "wood", "", "heal-unit"},
                      {"", "", "metal", "abc", "armor-base", "0,5"}});
    ASSERT_EQ(slots.Slots().size(), 3u);
    // The second data row has an empty reward name in this slot, so it adds nothing.
    ASSERT_EQ(slots.GetSlot(0).Rewards().size(), 1u);
    const auto& slot1 = slots.GetSlot(1).Rewards();
    ASSERT_EQ(slot1.size(), 2u);
    EXPECT_FLOAT_EQ(slot1[0].Weight(), 0.0f); // empty cell followed by more cells
    EXPECT_FLOAT_EQ(slot1[1].Weight(), 0.0f); // unreadable
    const auto& slot2 = slots.GetSlot(2).Rewards();
    EXPECT_FLOAT_EQ(slot2[0].Weight(), 1.0f); // no cell
    EXPECT_FLOAT_EQ(slot2[1].Weight(), 0.5f);
}

TEST_F(TableParseTests, PlayerUnitsGroupSortAndOwnTheirCards)
{
    UnitsMeta units;
    // Varies only the id, the level and the upgrade price; the other cells are fixed filler that
    // must still parse.
    auto row = [](std::string id, std::string level, std::string upgrade)
    { return std::vector<std::string>{id, level, "money:10", "30", "6", "1.2", "1", "0.7", "0", "1", upgrade}; };
    // Levels arrive as 3, 1, 2 with another unit in between. The empty row and the row with a
    // blank id must be skipped.
    units.Parse("Player Units", {{"Id"},
                                 row("archer-1", "3", "{}"),
                                 row("tank-1", "1", "soft:1"),
                                 {},
                                 row("archer-1", "1", "cards:3, soft:100"),
                                 {"  "},
                                 row("archer-1", "2", "soft:5")});
    ASSERT_EQ(units.PlayerUnits().size(), 2u);
    const auto& archer = units.GetPlayerUnit("archer-1");
    EXPECT_EQ(units.PlayerUnits()[0].Id, "archer-1");
    ASSERT_EQ(archer.MetasByLevel().size(), 3u);
    // Levels are sorted within a unit, while the units themselves keep the order of first
    // appearance.
    EXPECT_EQ(archer.MetasByLevel()[0].Level, 1);
    EXPECT_EQ(archer.MetasByLevel()[2].Level, 3);
    const auto& price = archer.MetasByLevel()[0].UpgradePrice();
    ASSERT_EQ(price.size(), 2u);
    // The price was written as "cards:3", and the generic id is replaced by the unit's own id;
    // "soft" stays as it is.
    EXPECT_EQ(price[0]->Id(), "archer-1");
    EXPECT_EQ(price[0]->Amount(), 3);
    EXPECT_EQ(price[1]->Id(), "soft");
    // Until the general sheet is read, the name falls back to the id and the unit stays locked.
    EXPECT_EQ(archer.Name, "archer-1");
    EXPECT_FALSE(archer.IsUnlocked);

    // The flag is accepted with surrounding spaces and in capitals, but "yes" is refused below.
    // This sheet also throws on an empty row, which the player sheet skips.
    units.Parse("Player Units General", {{"Id"}, {"archer-1", " TRUE ", "Archer", "Shoots."}});
    EXPECT_TRUE(units.GetPlayerUnit("archer-1").IsUnlocked);
    EXPECT_EQ(units.GetPlayerUnit("archer-1").Name, "Archer");
    EXPECT_THROW(units.Parse("Player Units General", {{"Id"}, {}}), std::out_of_range);
    EXPECT_THROW(units.Parse("Player Units General", {{"Id"}, {"tank-1", "yes", "T", ""}}), std::invalid_argument);
    EXPECT_THROW((void)units.GetPlayerUnit("ghost"), std::out_of_range);

    units.Parse("Enemy Units", {{"Id"}, {"tank-2", "95", "8", "0.7", "1.7", "0.8", "0.9", "1.3"}, {}});
    EXPECT_EQ(units.GetEnemyUnit("tank-2").Health, 95);
    // tank-1 exists as a player unit, so this shows that enemy lookups do not fall back to player
    // units.
    EXPECT_THROW((void)units.GetEnemyUnit("tank-1"), std::out_of_range);
}

TEST_F(TableParseTests, TalentsStrictEnumsAndSorting)
{
    TalentsMeta talents;
    // Enum cells may hold a name or a number. The level 3 row disagrees on name, rarity and value
    // type, and its values must not win; the result still has three levels, sorted from 1.
    talents.Parse("any", {{"Id"},
                          {"base-hp", "2", "Walls", "Rare", "20", "Percent", "2"},
                          {"base-hp", "3", "Other", "Epic", "30", "Value", "1"},
                          {"base-hp", "1", "Walls", "0", "10", "0", "3"},
                          {"start-money", "1", "Purse", "2", "5", "1", "1"}});
    ASSERT_EQ(talents.Talents().size(), 2u);
    const TalentMeta& hp = talents.Talents()[0];
    EXPECT_EQ(hp.Name, "Walls");
    EXPECT_EQ(hp.Rarity, TalentRarity::Rare);
    EXPECT_EQ(hp.ValueType, TalentValueType::Percent);
    EXPECT_EQ(hp.MaxLevel, 3);
    EXPECT_EQ(hp.StatsByLevel()[0].Level(), 1);
    EXPECT_EQ(talents.Talents()[1].Rarity, TalentRarity::Epic);

    // Covers wrong letter case, an undefined number, an unknown name and an empty cell.
    for (const char* rarity : {"rare", "7", "Legendary", ""})
    {
        EXPECT_THROW(talents.Parse("any", {{"Id"}, {"base-hp", "1", "W", rarity, "1", "Percent", "1"}}),
                     std::invalid_argument)
            << rarity;
    }
}

TEST_F(TableParseTests, TutorialTextsHighlightsAndPlaceholders)
{
    TutorialsMeta tutorials;
    tutorials.SetHighlights({DescriptionColorHighlight("gold", Engine::Color(1.0f, 0.25f, 0.0f, 1.0f))});
    // The doubled backslash puts the two characters \\n into the cell, and the parser must turn
    // them into a real line feed. Two rows share tutorial and step number, and the first one is
    // returned. The last row ends early, so its missing texts read as empty.
    tutorials.Parse("x", {{"Tutorial"},
                          {"FirstEnter", "1", "", "Get <gold>100</gold> coins\\nnow", "Bot", "talking"},
                          {"FirstEnter", "1", "", "second", "Top", "sitting"},
                          {"HeroUpgrade", "2", "note"}});
    auto step = tutorials.GetStepMeta("FirstEnter", 1);
    // The green channel is 0.25 * 255 = 63.75, which rounds to 64, or 40 in hexadecimal.
    EXPECT_EQ(step.Message(), "Get <color=#FF4000FF>100</color> coins\nnow");
    EXPECT_EQ(step.PopupPositionId(), "Bot");
    auto shortRow = tutorials.GetStepMeta("HeroUpgrade", 2);
    EXPECT_TRUE(shortRow.Message().empty());
    EXPECT_TRUE(shortRow.EmotionId().empty());

    // An unknown step of a known tutorial is logged and answered with a placeholder, whereas an
    // unknown tutorial id throws.
    auto missing = tutorials.GetStepMeta("FirstEnter", 7);
    EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, "Step meta Not found: TutorialId: FirstEnter, StepNumber: 7"));
    EXPECT_EQ(missing.Message(), "<Message Missing>");
    EXPECT_EQ(missing.PopupPositionId(), "Bot");
    EXPECT_EQ(missing.EmotionId(), "talking");
    EXPECT_THROW((void)tutorials.GetStepMeta("Nope", 1), std::out_of_range);

    // Channels go to the nearest byte: 0.5 gives 127.5, written as 80; values outside 0..1 are clamped.
    DescriptionColorHighlight half("h", Engine::Color(0.5f, 2.0f, -1.0f, 0.5f));
    // Tags are replaced one by one, so an opening tag without a closing one is still converted and
    // nothing is added to close it.
    EXPECT_EQ(half.FixHighlightedParts("<h>x</h> <h>"), "<color=#80FF0080>x</color> <color=#80FF0080>");

    // Doubled braces stand for literal ones, so "{{soft}}" comes out as "{soft}" and uses no
    // argument. Too few arguments throw instead of leaving a placeholder in the text.
    TutorialStepMeta pattern(1, "Buy {0} for {1} {{soft}}", "Bot", "talking");
    EXPECT_EQ(TutorialStepMetaExtensions::FormatMessage(pattern, {"tank", "5"}).Message(), "Buy tank for 5 {soft}");
    EXPECT_THROW((void)TutorialStepMetaExtensions::FormatMessage(pattern, {"tank"}), std::invalid_argument);
}
