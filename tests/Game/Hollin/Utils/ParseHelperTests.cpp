/*
 * Fixes the text grammar of the parsing helpers, from single numbers to pairs, ranges, lists,
 * shape masks and enums. Two styles of failure run through it: bad decimals and enum names log an
 * error and fall back to zero or the default, while bad integers and missing parts throw. Tests
 * that look at logging use a capturing fixture, so they can check the returned value together with
 * the errors written. The decimal cases sit in parameter tables, one for accepted and one for
 * refused text.
 */
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/ParseHelper.h"
#include "LogCaptureFixture.h"

using namespace Hollin::Utils;
using Engine::LogLevel;
using Engine::Vector2Int;

namespace
{
// Square and Line are separate bits, so a list naming both can combine to 3, a value that no
// single member has.
enum class Form
{
    None = 0,
    Square = 1,
    Line = 2,
};
// C++ cannot list the names of an enum by itself, so the members are named again here; a new
// member has to be added in both places.
HOLLIN_ENUM_MEMBERS(Form, None, Square, Line)

struct FloatCase
{
    std::string Text;
    float Expected;
};

// Logged is kept apart from Text because the message shows the text after commas have become dots:
// "1,000.5" is logged as "1.000.5".
struct BadFloatCase
{
    std::string Text;
    std::string Logged;
};

// GoogleTest finds this overload through argument-dependent lookup and prints the case with it;
// the quotes make leading and trailing blanks visible.
void PrintTo(const FloatCase& c, std::ostream* os)
{
    *os << '"' << c.Text << '"';
}

void PrintTo(const BadFloatCase& c, std::ostream* os)
{
    *os << '"' << c.Text << '"';
}
} // namespace

// Joins log capture with the parameter interface, so that each accepted text is also shown to log
// no error.
class ParseFloatAccepts : public LogCaptureFixture, public ::testing::WithParamInterface<FloatCase>
{
};

TEST_P(ParseFloatAccepts, ReadsTheValueWithoutLogging)
{
    EXPECT_EQ(ParseHelper::ParseFloat(GetParam().Text), GetParam().Expected) << GetParam().Text;
    EXPECT_EQ(_log->Count(LogLevel::Error), 0u);
}

// A comma counts as a decimal point, and a trailing minus or parentheses negate, so "2-" is -2 and
// "(3)" is -3. The literal before "4" is split because a hex escape would otherwise swallow that
// digit. 16777217 has no exact float and rounds to 16777216; 1e60 is too large and becomes
// infinity, and -1e-60 is too small and becomes zero.
INSTANTIATE_TEST_SUITE_P(
    Forms, ParseFloatAccepts,
    ::testing::Values(FloatCase{"1,5", 1.5f}, FloatCase{" \t1.5\r\n", 1.5f}, FloatCase{"-2", -2.0f},
                      FloatCase{"+2", 2.0f}, FloatCase{"2-", -2.0f}, FloatCase{"2+", 2.0f}, FloatCase{"(3)", -3.0f},
                      FloatCase{"(3 )", -3.0f}, FloatCase{"1e3", 1000.0f}, FloatCase{"1,5E-1", 0.15f},
                      FloatCase{".5", 0.5f}, FloatCase{"5.", 5.0f},
                      FloatCase{"\xC2\xA4"
                                "4",
                                4.0f},
                      FloatCase{"4\xC2\xA4", 4.0f}, FloatCase{"-\xC2\xA4 4", -4.0f}, FloatCase{"0.1", 0.1f},
                      FloatCase{"16777217", 16777216.0f}, FloatCase{"1e60", std::numeric_limits<float>::infinity()},
                      FloatCase{"-1e-60", -0.0f}, FloatCase{"Infinity", std::numeric_limits<float>::infinity()},
                      FloatCase{"-Infinity", -std::numeric_limits<float>::infinity()}));

class ParseFloatRefuses : public LogCaptureFixture, public ::testing::WithParamInterface<BadFloatCase>
{
};

TEST_P(ParseFloatRefuses, LogsTheReplacedTextAndReadsZero)
{
    EXPECT_EQ(ParseHelper::ParseFloat(GetParam().Text), 0.0f);
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "Parsing failed: " + GetParam().Logged)) << GetParam().Text;
    // Exactly one error is expected, so a failure must not be reported twice on its way out.
    EXPECT_EQ(_log->Count(LogLevel::Error), 1u);
}

// Grouped thousands fail because both separators end up as dots. The symbols are matched as
// written: "Infinity" is read, "inf" is not. A blank may stand before the closing parenthesis but
// not after the opening one, and a sign may not be combined with parentheses.
INSTANTIATE_TEST_SUITE_P(Forms, ParseFloatRefuses,
                         ::testing::Values(BadFloatCase{"1,000.5", "1.000.5"}, BadFloatCase{"", ""},
                                           BadFloatCase{"   ", "   "}, BadFloatCase{"0x10", "0x10"},
                                           BadFloatCase{"inf", "inf"}, BadFloatCase{"nan", "nan"},
                                           BadFloatCase{"1e", "1e"}, BadFloatCase{"e5", "e5"}, BadFloatCase{".", "."},
                                           BadFloatCase{"1 000", "1 000"}, BadFloatCase{"--1", "--1"},
                                           BadFloatCase{"-1-", "-1-"}, BadFloatCase{"(1", "(1"},
                                           BadFloatCase{"1)", "1)"}, BadFloatCase{"(-1)", "(-1)"},
                                           BadFloatCase{"- 1", "- 1"}, BadFloatCase{"( 3)", "( 3)"},
                                           BadFloatCase{"1.5x", "1.5x"}, BadFloatCase{"abc", "abc"}));

TEST(ParseFloatNaN, ReadsTheNaNSymbol)
{
    // NaN compares unequal even to itself, so it needs isnan and cannot join the table of accepted
    // texts, which is checked by equality.
    EXPECT_TRUE(std::isnan(ParseHelper::ParseFloat("NaN")));
}

TEST(ParseIntTests, AcceptsBlanksAndOneLeadingSign)
{
    struct Case
    {
        std::string Text;
        int Expected;
    };
    // Leading zeros do not switch to octal: "007" is 7. The last two cases are the ends of the
    // 32-bit range and must still be accepted.
    for (const Case& c : std::vector<Case>{{"7", 7},
                                           {" -12 ", -12},
                                           {"+3", 3},
                                           {"\t5\r", 5},
                                           {"007", 7},
                                           {"2147483647", 2147483647},
                                           {"-2147483648", std::numeric_limits<int>::min()}})
    {
        EXPECT_EQ(ParseHelper::ParseInt(c.Text), c.Expected) << c.Text;
    }
}

TEST(ParseIntTests, TellsFormatFailuresFromOverflow)
{
    // Integers are stricter than decimals: a trailing minus, a decimal part and a comma are all
    // refused here.
    for (const char* text : {"", " ", "1.0", "1,0", "12a", "a12", "- 1", "1-", "+-1", "0x1", "1 2"})
    {
        EXPECT_THROW((void)ParseHelper::ParseInt(text), std::invalid_argument) << text;
    }
    // The first two lie one step beyond the ends of the range, and the third would not fit 64 bits
    // either; all must count as overflow and not as bad format.
    for (const char* text : {"2147483648", "-2147483649", "99999999999999999999999"})
    {
        EXPECT_THROW((void)ParseHelper::ParseInt(text), std::overflow_error) << text;
    }
}

using ParseHelperTests = LogCaptureFixture;

TEST_F(ParseHelperTests, BracedPairs)
{
    // The semicolon parts the values because the comma is taken as a decimal mark, so this reads
    // as 1.5 and 2.
    Engine::Vector2 v = ParseHelper::ParseVector2("{1,5 ; 2}");
    EXPECT_FLOAT_EQ(v.x, 1.5f);
    EXPECT_FLOAT_EQ(v.y, 2.0f);
    EXPECT_EQ(ParseHelper::ParseVector2("{{3;4}}}"), Engine::Vector2(3.0f, 4.0f));
    // Parts after the second are ignored, while a missing second part raises out_of_range in the
    // checks below.
    EXPECT_EQ(ParseHelper::ParseVector2("{1;2;9}"), Engine::Vector2(1.0f, 2.0f));
    EXPECT_EQ(ParseHelper::ParseVector2Int("{3;-4}"), Vector2Int(3, -4));
    EXPECT_EQ(ParseHelper::ParseVector2Int("{ 3 ; 4 }"), Vector2Int(3, 4));
    EXPECT_EQ(ParseHelper::ParseVector2Int("8", " 9"), Vector2Int(8, 9));
    EXPECT_THROW((void)ParseHelper::ParseVector2("{1}"), std::out_of_range);
    EXPECT_THROW((void)ParseHelper::ParseVector2Int("{1}"), std::out_of_range);
    EXPECT_THROW((void)ParseHelper::ParseVector2Int("{1;x}"), std::invalid_argument);
    EXPECT_EQ(_log->Count(LogLevel::Error), 0u);
}

TEST_F(ParseHelperTests, BadDecimalInsideAPairLogsAndReadsZero)
{
    // One bad half does not spoil the other: x is logged and becomes 0, and 2 is still read.
    EXPECT_EQ(ParseHelper::ParseVector2("{x;2}"), Engine::Vector2(0.0f, 2.0f));
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "Parsing failed: x"));
}

TEST_F(ParseHelperTests, RangesKeepTheWrittenOrder)
{
    // The ends are not sorted, so a caller can receive a range whose min is above its max.
    EXPECT_EQ(ParseHelper::ParseMinMaxInt("{5;2}"), MinMax<int>(5, 2));
    EXPECT_EQ(ParseHelper::ParseMinMaxInt("1", "3"), MinMax<int>(1, 3));
    EXPECT_EQ(ParseHelper::ParseMinMaxFloat("{2,5;0.5}"), MinMax<float>(2.5f, 0.5f));
    EXPECT_EQ(ParseHelper::ParseMinMaxFloat("1", "0,25"), MinMax<float>(1.0f, 0.25f));
    EXPECT_THROW((void)ParseHelper::ParseMinMaxInt("{5}"), std::out_of_range);
}

TEST_F(ParseHelperTests, SplitMultiValueKeepsPartsAsWritten)
{
    // Blanks and empty parts survive, so a part keeps its position: the doubled semicolon yields
    // an empty third entry.
    EXPECT_EQ(ParseHelper::SplitMultiValue("{a; b;;c}"), (std::vector<std::string>{"a", " b", "", "c"}));
    EXPECT_EQ(ParseHelper::SplitMultiValue("x"), (std::vector<std::string>{"x"}));
}

TEST_F(ParseHelperTests, RowListsStopAtTheFirstEmptyCell)
{
    std::vector<std::string> row{"x", "1", "2", "", "7"};
    // Reading from index 1 takes 1 and 2 and ends at the empty cell at index 3, so the 7 behind it
    // is reached only by starting at 4. A start beyond the row gives an empty list and does not
    // throw.
    EXPECT_EQ(ParseHelper::ParseIntList(row, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(ParseHelper::ParseIntList(row, 3), std::vector<int>{});
    EXPECT_EQ(ParseHelper::ParseIntList(row, 4), std::vector<int>{7});
    EXPECT_EQ(ParseHelper::ParseIntList(row, 9), std::vector<int>{});
    EXPECT_THROW((void)ParseHelper::ParseIntList(row, 0), std::invalid_argument);

    std::vector<std::string> floats{"1,5", "2", "bad"};
    // Unlike the integer list, which throws on "x", the decimal list logs the bad cell and stores
    // 0 in its place.
    EXPECT_EQ(ParseHelper::ParseFloatList(floats, 0), (std::vector<float>{1.5f, 2.0f, 0.0f}));
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "Parsing failed: bad"));
}

TEST_F(ParseHelperTests, CommaLists)
{
    struct Case
    {
        std::string Text;
        std::vector<std::string> Expected;
    };
    // Empty pieces are dropped before blanks are trimmed. That is why ",," adds nothing, while ",
    // ," leaves an empty string in the result.
    for (const Case& c : std::vector<Case>{{"a, b,,c", {"a", "b", "c"}},
                                           {"a, ,b", {"a", "", "b"}},
                                           {"  \t", {}},
                                           {"", {}},
                                           {",a,", {"a"}},
                                           {" single ", {"single"}}})
    {
        EXPECT_EQ(ParseHelper::ParseStringList(c.Text), c.Expected) << c.Text;
    }
}

TEST_F(ParseHelperTests, ShapeMasksCountLinesUpFromTheLast)
{
    struct Case
    {
        std::string Text;
        std::vector<Vector2Int> Expected;
    };
    // A cell is (column, line), with the last line as 0. For "{1,1}\n{0,1}" the last line gives
    // (1, 0), then the line above gives (0, 1) and (1, 1), which also sets the order of the
    // result. Only a 1 marks a cell, so the 2 in "{2,1}" adds none.
    for (const Case& c : std::vector<Case>{
             {"1", {{0, 0}}},
             {"{1,1}\n{0,1}", {{1, 0}, {0, 1}, {1, 1}}},
             {"{1,1}\r\n{0,1}", {{1, 0}, {0, 1}, {1, 1}}},
             {"1,0\n0,0\n0,1", {{1, 0}, {0, 2}}},
             {"{2,1}", {{1, 0}}},
         })
    {
        EXPECT_EQ(ParseHelper::ParseLocalCoords(c.Text), c.Expected) << c.Text;
    }
}

TEST_F(ParseHelperTests, ShapeMasksFailOnEmptyOrBadEntries)
{
    // Line breaks at the end are not forgiven: "1\n" has an empty last line, and its empty entry
    // fails as an integer.
    for (const char* text : {"1\n", "1,,1", "", "a", "1\n\n1"})
    {
        EXPECT_THROW((void)ParseHelper::ParseLocalCoords(text), std::invalid_argument) << text;
    }
}

TEST_F(ParseHelperTests, ParseEnumReadsExactNamesNumbersAndLists)
{
    EXPECT_EQ(ParseHelper::ParseEnum<Form>(" Square "), Form::Square);
    EXPECT_EQ(ParseHelper::ParseEnum<Form>(""), Form::None);
    EXPECT_EQ(ParseHelper::ParseEnum<Form>("  "), Form::None);
    EXPECT_EQ(ParseHelper::ParseEnum<Form>("2"), Form::Line);
    // A number is taken as it stands, even when no member has that value. Names in a list are
    // combined bit by bit: 1 | 2 is 3.
    EXPECT_EQ(static_cast<int>(ParseHelper::ParseEnum<Form>("7")), 7);
    EXPECT_EQ(static_cast<int>(ParseHelper::ParseEnum<Form>("Square, Line")), 3);
    EXPECT_EQ(_log->Count(LogLevel::Error), 0u);
}

TEST_F(ParseHelperTests, ParseEnumLogsWithTheWordTEnumAndGivesTheDefault)
{
    // Case matters in names, and the message quotes the text after trimming.
    EXPECT_EQ(ParseHelper::ParseEnum<Form>(" square "), Form::None);
    EXPECT_TRUE(_log->Contains(LogLevel::Error, "Failed to parse enum: 'square' of TEnum"));
    // The trailing comma leaves an empty name, which fails the whole list; Square is not returned
    // on its own.
    EXPECT_EQ(ParseHelper::ParseEnum<Form>("Square,"), Form::None);
    EXPECT_EQ(ParseHelper::ParseEnum<Form>("Circle"), Form::None);
    EXPECT_EQ(_log->Count(LogLevel::Error), 3u);
}
