/*
 * Checks how short economy strings such as "soft:100, cards:3" become lists of products. The table
 * of cases runs EconomyParser and compares a text made by Describe, along with any error logged; a
 * key the parser does not know costs only its own entry, while a bad value makes the whole string
 * throw. EconomyJsonFixer is tested on its own for the strict JSON it produces, and
 * TestEconomyParser for what it logs.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Hollin/Utils/LogCaptureFixture.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/EconomyJsonFixer.h"
#include "Hollin/Economy/EconomyParser.h"
#include "Hollin/Economy/GridCellsProduct.h"
#include "Hollin/Economy/RandUnitCards.h"
#include "Hollin/Economy/TestEconomyParser.h"
#include "Hollin/Economy/UnitCards.h"
#include "Hollin/Economy/UnitUnlock.h"

using namespace Hollin::Economy;

namespace
{
// "Kind:id:amount" per product, so a case table can state the whole result.
std::string Describe(const ProductList& products)
{
    std::string text;
    for (const auto& p : products)
    {
        // The first cast that succeeds decides, so a kind derived from another one in this chain
        // would have to stand above it. A kind that is not listed shows as "?" and fails the
        // comparison.
        std::string kind = dynamic_cast<const EconomyCurrency*>(p.get())    ? "currency"
                           : dynamic_cast<const RandUnitCards*>(p.get())    ? "rand"
                           : dynamic_cast<const UnitUnlock*>(p.get())       ? "unlock"
                           : dynamic_cast<const UnitCards*>(p.get())        ? "cards"
                           : dynamic_cast<const GridCellsProduct*>(p.get()) ? "cells"
                                                                            : "?";
        // The space goes in front of every product but the first, so an empty list gives an empty
        // text.
        text += (text.empty() ? "" : " ") + kind + ":" + p->Id() + ":" + std::to_string(p->Amount());
    }
    return text;
}

struct ParseCase
{
    std::string Text;
    std::string Expected;
    std::string LoggedError; // empty: nothing logged
};

// The parameter comes in through WithParamInterface because LogCaptureFixture already supplies the
// googletest base class.
class EconomyParserTests : public LogCaptureFixture, public ::testing::WithParamInterface<ParseCase>
{
};
} // namespace

TEST_P(EconomyParserTests, ParsesEveryKeyKind)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(Describe(EconomyParser::Parse(c.Text)), c.Expected);
    if (c.LoggedError.empty())
    {
        // A case that expects no error also fails when the parser returns the right products but
        // logs something on the way.
        EXPECT_EQ(_log->Count(Engine::LogLevel::Error), 0u);
    }
    else
    {
        EXPECT_TRUE(_log->Contains(Engine::LogLevel::Error, c.LoggedError));
    }
}

// The cases show that special keys match in any letter case, so UNITUNLOCK works, while currency
// keys do not. A plain number after cards gives cards without a unit id, which a caller can set
// later, and an array gives one product per entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, EconomyParserTests,
    ::testing::Values(ParseCase{"soft:100", "currency:soft:100", ""},
                      ParseCase{"  soft: 100, hard :5 ", "currency:soft:100 currency:hard:5", ""},
                      ParseCase{"{\"money\": 3, \"wood\": 2, \"metal\": 1}",
                                "currency:money:3 currency:wood:2 currency:metal:1", ""},
                      ParseCase{"soft: 100, randUnitCards: 3", "currency:soft:100 rand:rand_unit_cards:3", ""},
                      ParseCase{"RandUnitCards:2, UNITUNLOCK:\"tank-1\"", "rand:rand_unit_cards:2 unlock:tank-1:1", ""},
                      ParseCase{"unitunlock: swordsman", "unlock:swordsman:1", ""},
                      ParseCase{"cards:3", "cards::3", ""},
                      ParseCase{"Cards:[{id:\"archer-1\", amount:2}, {id:\"tank-1\",amount:1}]",
                                "cards:archer-1:2 cards:tank-1:1", ""},
                      ParseCase{"cells:4", "cells:cells:4", ""}, ParseCase{"", "", ""}, ParseCase{"   ", "", ""},
                      ParseCase{"{}", "", ""},
                      // Currency keys are case-sensitive; an unknown key is logged and the others still count.
                      ParseCase{"Soft:1", "", "Failed To parse: Soft:1"},
                      ParseCase{"gems:5, soft:1", "currency:soft:1", "Failed To parse: gems:5"},
                      ParseCase{"flag:true", "", "Failed To parse: flag:true"}));

// No part of the list survives: "soft:1, hard:x" throws although its first entry is fine. Whole
// numbers written as 2.0 are refused, 99999999999 does not fit a 32-bit int, and tank-1 needs the
// quotes it has in the table above.
TEST(EconomyParserFailures, ABadIntegerOrBrokenJsonFailsTheWholeString)
{
    for (const char* text : {"soft:1.5", "soft:abc", "soft:1, hard:x", "randunitcards:2.0", "soft:99999999999",
                             "unitunlock:tank-1", "soft:1}", "cards:nope"})
    {
        EXPECT_ANY_THROW((void)EconomyParser::Parse(text)) << text;
    }
}

TEST(EconomyJsonFixerTests, QuotesKeysAndBareWordsOnly)
{
    EXPECT_EQ(EconomyJsonFixer::FixJson("soft:100"), "{\"soft\":100}");
    // Spaces around a key disappear, but those after the colon and after a bare word stay, so the
    // output is compared with its uneven spacing.
    EXPECT_EQ(EconomyJsonFixer::FixJson(" unitUnlock : tank , x:1"), "{\"unitUnlock\": \"tank\" ,\"x\":1}");
    EXPECT_EQ(EconomyJsonFixer::FixJson("cards:[{id:\"a-1\", amount:2}]"),
              "{\"cards\":[{\"id\":\"a-1\",\"amount\":2}]}");
    // Already strict JSON passes unchanged.
    const std::string strict = "{\"soft\": 100, \"unitunlock\": \"tank-1\"}";
    // Text that already has its braces does not get a second pair, and its spacing is left alone.
    EXPECT_EQ(EconomyJsonFixer::FixJson(strict), strict);
}

TEST(TestEconomyParserTests, LogsTheFixedTextAndTheProducts)
{
    // This test has no capture fixture, so it adds its own sink and takes it off again right after
    // the parse.
    auto log = std::make_shared<Engine::CaptureLogSink>();
    Engine::Log::AddSink(log);
    Hollin::Economy::TestEconomyParser parser;
    parser.TextAsset = "soft:5, cells:2";
    parser.Parse();
    Engine::Log::RemoveSink(log);
    // The repaired JSON is expected at Error level, while the products are logged at Log level.
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "{\"soft\":5,\"cells\":2}"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Log, "soft: 5 (soft)"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Log, "cells: 2 (cells)"));
}
