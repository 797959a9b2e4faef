/*
 * Checks how Health rounds, limits and reports changes, and how HealthExtensions reads its state.
 * A Recorder turns the events into lines of text, so a test can compare which events came, in what
 * order and with what amounts. Hits and heals go through rounding and limits, while the raw
 * setters skip them until the next hit or heal.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/ActionStage/Health/Health.h"
#include "Core/ActionStage/Health/HealthExtensions.h"

using Core::ActionStage::Health;
using Core::ActionStage::HealthExtensions;

namespace
{
// Records the events of a health as text.
struct Recorder
{
    // The handlers keep a pointer to this recorder, so it must stay in place while the health can
    // still raise events.
    explicit Recorder(Health& health)
    {
        health.AmountChanged().Add([this] { Events.push_back("changed"); });
        health.DamageTaken().Add([this](float v) { Events.push_back("damage " + Format(v)); });
        health.Healed().Add([this](float v) { Events.push_back("healed " + Format(v)); });
    }
    // Three decimals match the precision Health rounds to. Text too long for the buffer is cut by
    // snprintf.
    static std::string Format(float v)
    {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(v));
        return buffer;
    }
    std::vector<std::string> Events;
};

using Lines = std::vector<std::string>;
} // namespace

TEST(HealthTests, HitsRoundHalfToEvenAtThreeDecimalsAndRaiseOnlyOnChange)
{
    struct Case
    {
        float Start;
        float Hit;
        float Expected;
        Lines Events;
    };
    // The reported damage is what was really lost after rounding and limits, not the size of the
    // hit: 10 - 0.0004 rounds back to 10 and raises nothing, and a hit of 50 on 5 reports 5.
    const Case cases[] = {
        {10.0f, 0.0004f, 10.0f, {}},
        {10.0f, 2.5f, 7.5f, {"changed", "damage 2.500"}},
        // Exact binary halves at the third decimal: 2.0625 goes down to 2.062, 2.1875 up to 2.188.
        {2.125f, 0.0625f, 2.062f, {"changed", "damage 0.063"}},
        {2.25f, 0.0625f, 2.188f, {"changed", "damage 0.062"}},
        {5.0f, 50.0f, 0.0f, {"changed", "damage 5.000"}},
        {5.0f, -10.0f, 10.0f, {"changed", "damage -5.000"}}, // a negative hit heals up to the maximum
    };
    for (const auto& c : cases)
    {
        Health health(c.Start, 10.0f);
        Recorder recorder(health);
        health.TakeDamage(c.Hit);
        EXPECT_FLOAT_EQ(health.Amount(), c.Expected) << c.Start << " hit by " << c.Hit;
        EXPECT_EQ(recorder.Events, c.Events) << c.Start << " hit by " << c.Hit;
    }
}

// The first hit takes 10 down to 1 and reports 9; the second changes nothing and stays silent.
// With a minimum of 20 above a maximum of 4, the maximum is applied last, so the amount is 4.
TEST(HealthTests, TheMinimumStopsHitsButTheMaximumWins)
{
    Health health(10.0f);
    health.SetMinAmount(1.0f);
    Recorder recorder(health);
    health.TakeDamage(50.0f);
    health.TakeDamage(3.0f);
    EXPECT_FLOAT_EQ(health.Amount(), 1.0f);
    EXPECT_EQ(recorder.Events, (Lines{"changed", "damage 9.000"}));

    Health capped(4.0f);
    capped.SetMinAmount(20.0f);
    capped.TakeDamage(1.0f);
    EXPECT_FLOAT_EQ(capped.Amount(), 4.0f);
}

TEST(HealthTests, HealsRaiseHealedEvenWhenFullAndIgnoreNonPositiveAmounts)
{
    Health health(10.0f);
    Recorder recorder(health);
    health.AddAmount(5.0f);
    health.AddAmount(0.0f);
    health.AddAmount(-3.0f);
    EXPECT_EQ(recorder.Events, (Lines{"healed 0.000"}));
    health.TakeDamage(4.0f);
    recorder.Events.clear();
    health.AddAmount(1.5f);
    EXPECT_EQ(recorder.Events, (Lines{"changed", "healed 1.500"}));
}

// At -2 the health is neither alive nor dead, so one test can't stand in for the negated other.
// Adding 1 gives -1, which is raised to 0, and the heal is reported as 2, the real change.
TEST(HealthTests, RawSettersStoreAsGivenUntilTheNextHitOrHeal)
{
    Health health(10.0f);
    Recorder recorder(health);
    health.SetAmount(-2.0f);
    EXPECT_FALSE(HealthExtensions::IsAlive(health));
    EXPECT_FALSE(HealthExtensions::IsDead(health));
    health.AddAmount(1.0f);
    EXPECT_FLOAT_EQ(health.Amount(), 0.0f);
    EXPECT_EQ(recorder.Events, (Lines{"changed", "changed", "healed 2.000"}));

    Health stats(1.0f);
    // Stores 7 with a maximum of 5, which does not count as full. Even a hit of 0 applies the
    // limits and brings it down to 5.
    stats.SetNewStats(7.0f, 5.0f);
    EXPECT_FALSE(HealthExtensions::IsFull(stats));
    stats.TakeDamage(0.0f);
    EXPECT_TRUE(HealthExtensions::IsFull(stats));
}

TEST(HealthTests, ExtensionsReadTheFractionAndTheStates)
{
    // 8 - 2 leaves 6, and 6 / 8 is 0.75.
    Health health(8.0f);
    health.TakeDamage(2.0f);
    EXPECT_FLOAT_EQ(HealthExtensions::GetPercentage(health), 0.75f);
    health.TakeDamage(6.0f);
    EXPECT_TRUE(HealthExtensions::IsDead(health));
    EXPECT_FALSE(HealthExtensions::IsAlive(health));
    EXPECT_FLOAT_EQ(HealthExtensions::GetPercentage(health), 0.0f);
    HealthExtensions::Heal(health, 8.0f);
    EXPECT_TRUE(HealthExtensions::IsFull(health));
}
