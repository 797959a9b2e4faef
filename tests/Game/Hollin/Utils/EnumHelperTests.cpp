/*
 * Checks enum reflection built on the member-list macros: ordering, flag tests, parsing and random
 * choice. The sample enums cover flags, a negative value with an alias, and a byte-sized enum
 * nested in a class. Each is registered next to its declaration, and the EnumHelper templates then
 * work from that list.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/EnumHelper.h"

using namespace Hollin::Utils;

namespace
{
enum class CellFlags
{
    None = 0,
    Unlocked = 1,
    MainGear = 2,
    MoneyLock = 4,
};
HOLLIN_ENUM_MEMBERS(CellFlags, None, Unlocked, MainGear, MoneyLock)

// Declared out of order, with a negative value and an alias: GetValues sorts as unsigned.
enum class Mixed : int
{
    // As unsigned, -1 is the largest value, so this member sorts to the end.
    Last = -1,
    Two = 2,
    Zero = 0,
    AlsoTwo = 2,
};
HOLLIN_ENUM_MEMBERS(Mixed, Last, Two, Zero, AlsoTwo)

struct Holder
{
    enum class Inner : uint8_t
    {
        A = 1,
        B = 200,
    };
    HOLLIN_NESTED_ENUM_MEMBERS(Inner, A, B)
};

// Scoped enums have no built-in |. The result may match no declared member, as 1 | 2 = 3 does.
CellFlags operator|(CellFlags a, CellFlags b)
{
    return static_cast<CellFlags>(static_cast<int>(a) | static_cast<int>(b));
}
} // namespace

TEST(EnumHelperTests, ValuesAreOrderedAsUnsigned)
{
    EXPECT_EQ(EnumHelper::GetValues<Mixed>(),
              (std::vector<Mixed>{Mixed::Zero, Mixed::Two, Mixed::AlsoTwo, Mixed::Last}));
    EXPECT_EQ(EnumHelper::GetStringValues<Mixed>(), (std::vector<std::string>{"Zero", "Two", "AlsoTwo", "Last"}));
    EXPECT_EQ(EnumHelper::GetStringValues<Holder::Inner>(), (std::vector<std::string>{"A", "B"}));
    std::vector<CellFlags> walked;
    EnumHelper::ForEach<CellFlags>([&](CellFlags f) { walked.push_back(f); });
    EXPECT_EQ(walked, EnumHelper::GetValues<CellFlags>());
}

TEST(EnumHelperTests, IsSingleAndIsAnyMatched)
{
    EXPECT_TRUE(EnumHelper::IsSingle(CellFlags::MainGear));
    EXPECT_FALSE(EnumHelper::IsSingle(CellFlags::Unlocked | CellFlags::MainGear));
    EXPECT_TRUE(EnumHelper::IsAnyMatched(CellFlags::Unlocked | CellFlags::MainGear, CellFlags::MainGear));
    EXPECT_FALSE(EnumHelper::IsAnyMatched(CellFlags::Unlocked, CellFlags::MainGear));
    // -1 has every bit set, so it shares bit 2 with Two.
    EXPECT_TRUE(EnumHelper::IsAnyMatched(Mixed::Last, Mixed::Two));
}

TEST(EnumHelperTests, DefinedFlagsAlwaysListTheZeroMember)
{
    // Masking with zero gives zero, so None counts as contained in any value.
    EXPECT_EQ(EnumHelper::GetDefinedFlags(CellFlags::Unlocked | CellFlags::MainGear),
              (std::vector<CellFlags>{CellFlags::None, CellFlags::Unlocked, CellFlags::MainGear}));
    EXPECT_EQ(EnumHelper::GetDefinedFlags(CellFlags::None), (std::vector<CellFlags>{CellFlags::None}));
}

TEST(EnumHelperTests, ParseAcceptsNamesNumbersAndCommaLists)
{
    struct Case
    {
        std::string Text;
        int Expected;
    };
    // List parts are trimmed and combined with OR: 1 | 4 | 8 = 13. Numbers such as 8 need no
    // declared member.
    for (const Case& c : std::vector<Case>{{"MainGear", 2},
                                           {" MoneyLock ", 4},
                                           {"3", 3},
                                           {"+8", 8},
                                           {"Unlocked, MainGear", 3},
                                           {" Unlocked ,MoneyLock , 8", 13}})
    {
        EXPECT_EQ(static_cast<int>(EnumHelper::Parse<CellFlags>(c.Text)), c.Expected) << c.Text;
    }
    EXPECT_EQ(EnumHelper::Parse<Mixed>("-1"), Mixed::Last);
}

TEST(EnumHelperTests, ParseRefusesEverythingElse)
{
    // Names are case-sensitive, list parts may not be empty, and 99999999999 does not fit the
    // underlying int.
    for (const char* text : {"", " ", "maingear", "MainGear,", ",MainGear", "Main Gear", "1.0", "99999999999", "0x1"})
    {
        EXPECT_THROW((void)EnumHelper::Parse<CellFlags>(text), std::invalid_argument) << text;
    }
    // The limits follow the underlying type: uint8_t holds 0 to 255.
    EXPECT_THROW((void)EnumHelper::Parse<Holder::Inner>("256"), std::invalid_argument);
    EXPECT_THROW((void)EnumHelper::Parse<Holder::Inner>("-1"), std::invalid_argument);
}

TEST(EnumHelperTests, RandomValueIsDeclared)
{
    for (int i = 0; i < 50; ++i)
    {
        // A combination such as 3 would fail IsSingle, so this rejects undeclared mixtures.
        EXPECT_TRUE(EnumHelper::IsSingle(EnumHelper::GetRandomValue<CellFlags>()));
    }
}
