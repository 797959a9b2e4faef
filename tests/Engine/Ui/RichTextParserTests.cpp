/*
 * Feeds markup strings to the parser and compares the whole list of runs it returns, then measures
 * such lists without a real font. Each run is either text or a sprite and carries the colour and
 * material in force where it stood. Tags that can't be understood are expected back as plain text,
 * so nothing the user wrote vanishes except closing tags that close nothing.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Ui/RichTextParser.h"
#include "engine/Ui/TextMetrics.h"

namespace
{
using Engine::Color;
using Engine::RichTextParser;
using Engine::TextRun;
using Kind = TextRun::Kind;

// Shorthand for an expected text run. No colour means that no colour tag applies, which differs
// from an explicit white.
TextRun T(std::string text, std::optional<Color> color = std::nullopt, std::string material = {})
{
    return {Kind::Text, std::move(text), color, std::move(material)};
}

// For a sprite the run's string holds the sprite's name, not text to be shown.
TextRun S(std::string name, std::optional<Color> color = std::nullopt, std::string material = {})
{
    return {Kind::Sprite, std::move(name), color, std::move(material)};
}

struct ParseCase
{
    const char* Name;
    std::string Input;
    std::vector<TextRun> Expected;
};

class RichTextParsing : public ::testing::TestWithParam<ParseCase>
{
};

// Whole runs are compared, so a wrong split fails even when the joined text would be the same.
TEST_P(RichTextParsing, SplitsIntoStyledRuns)
{
    EXPECT_EQ(RichTextParser::Parse(GetParam().Input), GetParam().Expected);
}

const Color kGold = Color::FromBytes(0xFF, 0xCC, 0x00);
const Color kHalfRed = Color::FromBytes(0xFF, 0x00, 0x00, 0x80);

// Colours nest: in NestedColours the first closing tag returns to red, not to the default. Literal
// pieces also join their neighbours, so the stray closing tags between a and b leave one run "ab"
// rather than two.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParsing,
    ::testing::Values(
        ParseCase{"Plain", "+5", {T("+5")}}, ParseCase{"Empty", "", {}},
        ParseCase{"SpriteUnquoted", "<sprite name=Coins> 120", {S("Coins"), T(" 120")}},
        ParseCase{"SpriteQuoted", "x<sprite name=\"Gems\">", {T("x"), S("Gems")}},
        ParseCase{"SpriteSingleQuoted", "<sprite name='Gems'>", {S("Gems")}},
        ParseCase{"ColorHex", "a<color=#FFCC00>b</color>c", {T("a"), T("b", kGold), T("c")}},
        ParseCase{"ColorHexWithAlpha", "<color=#FF000080>x", {T("x", kHalfRed)}},
        ParseCase{"ColorQuotedName", "<color=\"red\">x</color>", {T("x", Color::Red())}},
        ParseCase{"ColorNameAnyCase", "<COLOR=Green>x", {T("x", Color::Green())}},
        ParseCase{"ShortHex", "<#FFCC00>+5</color>!", {T("+5", kGold), T("!")}},
        ParseCase{"NestedColours",
                  "<color=red>a<#FFCC00>b</color>c</color>d",
                  {T("a", Color::Red()), T("b", kGold), T("c", Color::Red()), T("d")}},
        ParseCase{"SpriteTakesTheColour", "<color=red><sprite name=Coin></color>", {S("Coin", Color::Red())}},
        ParseCase{
            "Material", "<material=\"Outline\">Buy</material> now", {T("Buy", std::nullopt, "Outline"), T(" now")}},
        ParseCase{"UnknownTagIsLiteral", "<b>bold</b>", {T("<b>bold</b>")}},
        ParseCase{"BadColourIsLiteral", "<color=#GG0000>x", {T("<color=#GG0000>x")}},
        ParseCase{"SpriteWithoutNameIsLiteral", "<sprite>", {T("<sprite>")}},
        ParseCase{"UnclosedBracketIsLiteral", "a < b", {T("a < b")}},
        ParseCase{"BracketBeforeATag", "1 < 2 <color=red>x", {T("1 < 2 "), T("x", Color::Red())}},
        ParseCase{"StrayClosingTagsAreDropped", "a</color></material>b", {T("ab")}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RichTextParserTests, PlainTextDropsTagsAndSprites)
{
    // The space after the closing tag belongs to the text and stays, while the sprite contributes
    // no characters at all.
    auto runs = RichTextParser::Parse("<sprite name=Coin><color=red>12</color> left");
    EXPECT_EQ(RichTextParser::PlainText(runs), "12 left");
    EXPECT_EQ(RichTextParser::Literal("<b>"), (std::vector<TextRun>{T("<b>")}));
}

TEST(TextMetricsTests, PreferredSizeIsDeterministicHeadless)
{
    using Engine::TextMetrics;
    // Half the font size per code point, a font-size square per sprite, the widest line.
    EXPECT_FLOAT_EQ(TextMetrics::PreferredSize(RichTextParser::Parse("abcd"), 10.0f).x, 20.0f);
    // The sprite takes 10 and the two letters 5 each, which makes 20.
    EXPECT_FLOAT_EQ(TextMetrics::PreferredSize(RichTextParser::Parse("<sprite name=C>ab"), 10.0f).x, 20.0f);
    // Each accented letter is two bytes in UTF-8 but one code point, so the width is 3 x 5 = 15;
    // counting bytes would give 25. The letter t also ends the hex escape before it, which a
    // letter from a to f would not.
    EXPECT_FLOAT_EQ(TextMetrics::PreferredSize(RichTextParser::Parse("\xC3\xA9t\xC3\xA9"), 10.0f).x, 15.0f);
    // The line break lies in one run and the longer line in the next, so width is tracked across
    // runs: 6 x 5 = 30. Two lines at size 10 take 12 each in height.
    auto twoLines = TextMetrics::PreferredSize(RichTextParser::Parse("ab\n<color=red>abcdef</color>"), 10.0f);
    EXPECT_FLOAT_EQ(twoLines.x, 30.0f);
    EXPECT_FLOAT_EQ(twoLines.y, 24.0f);
    EXPECT_EQ(TextMetrics::PreferredSize({}, 10.0f), Engine::Vector2::Zero());
}
} // namespace
