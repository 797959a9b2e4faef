/*
 * Covers currency rules from sheet row to arithmetic. The parameterised suite runs TrySum on a
 * table of amounts, changes and caps; the plain tests check cap and restoration queries, the
 * parsing of rows with trailing cap pairs, and the config that wraps a ready list. Lookups by id
 * go through CurrencyConfigsExtensions for both kinds of config.
 */
#include <limits>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Meta/CapExtensions.h"
#include "Meta/CapParser.h"
#include "Meta/CurrencyConfig.h"
#include "Meta/CurrencyConfigsExtensions.h"
#include "Meta/CurrencyMeta.h"
#include "Meta/RuntimeCurrencyConfig.h"

using namespace Meta;

namespace
{
struct SumCase
{
    // Becomes the suffix of the generated test name, so it must be unique in the suite and hold
    // only characters GoogleTest accepts there, which excludes spaces and hyphens.
    const char* Name;
    std::vector<CapSettings> Caps;
    int Amount;
    int Change;
    bool Force;
    bool Accepted;
    // The value expected in the out parameter, also on refusal: 10 - 11 falls below the minimum 0
    // and must write -1.
    int Sum;
};

class TrySumTests : public ::testing::TestWithParam<SumCase>
{
};
} // namespace

TEST_P(TrySumTests, AppliesMinimumAndCaps)
{
    const SumCase& c = GetParam();
    CurrencyMeta meta("soft", 0, RestorationData(), c.Caps, 0);
    // A start value that no case expects, so a TrySum that left the out parameter untouched would
    // fail.
    int sum = -12345;
    EXPECT_EQ(meta.TrySum(c.Amount, c.Change, c.Force, sum), c.Accepted);
    EXPECT_EQ(sum, c.Sum);
}

constexpr int kMax = std::numeric_limits<int>::max();

// A soft cap limits gains but not spending: with cap 100, 90 + 20 stops at 100, 120 + 5 stays at
// 120 and 120 - 5 gives 115. Force skips the soft cap but not the hard one, so 90 + 150 = 240 ends
// at 200. A hard cap also pulls down a falling amount: 80 - 10 = 70 becomes 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrySumTests,
    ::testing::Values(
        SumCase{"SoftCapStopsAtCap", {{CurrencyCap::Soft, 100}}, 90, 20, false, true, 100},
        SumCase{"SoftCapAtCapStays", {{CurrencyCap::Soft, 100}}, 100, 20, false, true, 100},
        SumCase{"SoftCapAboveSwallowsGain", {{CurrencyCap::Soft, 100}}, 120, 5, false, true, 120},
        SumCase{"SoftCapLetsSpending", {{CurrencyCap::Soft, 100}}, 120, -5, false, true, 115},
        SumCase{"SoftCapForced", {{CurrencyCap::Soft, 100}}, 90, 20, true, true, 110},
        SumCase{"HardOverSoftForced", {{CurrencyCap::Hard, 200}, {CurrencyCap::Soft, 100}}, 90, 150, true, true, 200},
        SumCase{"HardOverSoft", {{CurrencyCap::Hard, 200}, {CurrencyCap::Soft, 100}}, 90, 150, false, true, 100},
        SumCase{"HardCapLowersFalling", {{CurrencyCap::Hard, 50}}, 80, -10, false, true, 50},
        SumCase{"BelowMinRefused", {}, 10, -11, false, false, -1}, SumCase{"DownToMin", {}, 10, -10, false, true, 0},
        SumCase{"NoCapsPass", {}, 10, 1000000, false, true, 1000010},
        // A huge gain saturates instead of wrapping into a refusal.
        SumCase{"HugeGainSaturates", {}, kMax - 5, 100, false, true, kMax},
        SumCase{"HugeGainUnderHardCap", {{CurrencyCap::Hard, 999999}}, kMax, kMax, false, true, 999999}),
    [](const auto& info) { return info.param.Name; });

TEST(CurrencyMetaTests, CapsAndRestoration)
{
    // Without caps CapAmount reads 0, so HasCap is what tells "no cap" from a number.
    CurrencyMeta plain("hard", 20, RestorationData(), {}, 0);
    EXPECT_EQ(plain.CapAmount(), 0);
    EXPECT_FALSE(plain.HasCap());
    EXPECT_FALSE(plain.HasRestoration());
    CurrencyMeta capped("soft", 100, RestorationData(60, 1), {{CurrencyCap::Hard, 500}, {CurrencyCap::Soft, 300}}, 0);
    EXPECT_EQ(capped.CapAmount(), 300);
    EXPECT_TRUE(capped.HasRestoration());
    EXPECT_THROW((void)CapExtensions::Apply(CapSettings(static_cast<CurrencyCap>(3), 1), 0, 5, false),
                 std::logic_error);
}

TEST(CurrencyConfigTests, ParsesRowsAndCapPairs)
{
    // A row holds the id, the default amount, the restoration delay and one more cell, then any
    // number of cap name and amount pairs. The first row is a header. Caps keep their sheet order,
    // which puts hard at index 1.
    CurrencyConfig config;
    config.Parse(
        "anything",
        {{"Id", "Default"}, {"soft", "100", "0", "0", "soft", "100000", "hard", "999999"}, {"hard", "20", "5", "1"}});
    ASSERT_EQ(config.Configs().size(), 2u);
    const CurrencyMeta* soft = CurrencyConfigsExtensions::GetConfig(config, "soft");
    ASSERT_NE(soft, nullptr);
    EXPECT_EQ(soft->DefaultAmount(), 100);
    EXPECT_EQ(soft->Min(), 0);
    ASSERT_EQ(soft->Caps().size(), 2u);
    EXPECT_EQ(soft->Caps()[1].Cap(), CurrencyCap::Hard);
    EXPECT_EQ(CurrencyConfigsExtensions::GetConfig(config, "hard")->RestorationData.SecondsDelay, 5);
    EXPECT_EQ(CurrencyConfigsExtensions::GetConfig(config, "Hard"), nullptr);

    // A cap name without its amount runs past the end of the row. The next lines reject an unknown
    // cap name, a non-numeric amount and a cap name in the wrong case.
    EXPECT_THROW(config.Parse("", {{"h"}, {"soft", "1", "0", "0", "soft"}}), std::out_of_range);
    EXPECT_THROW(config.Parse("", {{"h"}, {"soft", "1", "0", "0", "max", "5"}}), std::logic_error);
    EXPECT_THROW(config.Parse("", {{"h"}, {"soft", "x", "0", "0"}}), std::invalid_argument);
    EXPECT_THROW((void)CapParser::ConvertCapToEnum("Soft"), std::logic_error);
}

TEST(RuntimeCurrencyConfigTests, HoldsTheGivenList)
{
    auto list = std::make_shared<const std::vector<CurrencyMeta>>(
        std::vector<CurrencyMeta>{CurrencyMeta("money", 20, RestorationData(), {}, 0)});
    RuntimeCurrencyConfig shared(list);
    // Comparing addresses proves that the config refers to the caller's list instead of copying
    // it.
    EXPECT_EQ(&shared.Configs(), list.get());
    RuntimeCurrencyConfig single(CurrencyMeta("wood", 3, RestorationData(), {}, 0));
    ASSERT_EQ(single.Configs().size(), 1u);
    EXPECT_EQ(CurrencyConfigsExtensions::GetConfig(single, "wood")->DefaultAmount(), 3);
}
