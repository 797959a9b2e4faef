/*
 * Tests the engine's shared random source, the separate SeededRandom generator and NewGuid, mostly
 * by drawing many times and asserting the bounds of each draw. The fixture reseeds the shared
 * source before each test, so a range failure repeats on the next run. No exact random number is
 * pinned, except where a range leaves one possible result; determinism is shown by comparing two
 * runs from equal seeds.
 */
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Random/Random.h"

namespace Engine::Tests
{
class RandomTests : public ::testing::Test
{
protected:
    void SetUp() override { Random::InitState(7); }
    static constexpr int kDraws = 20000;
};

TEST_F(RandomTests, IntegerRangesExcludeTheirTopAndAnEmptyRangeGivesItsStart)
{
    struct Case
    {
        int Min;
        int Max;
    };
    // The last case spans the whole int range. Its minimum is written as a subtraction because
    // 2147483648 does not fit an int before the minus sign applies.
    const Case cases[] = {{0, 1}, {0, 3}, {-2, 2}, {5, 6}, {-2147483647 - 1, 2147483647}};
    for (const auto& c : cases)
    {
        std::set<int> seen;
        for (int i = 0; i < kDraws; ++i)
        {
            const int value = Random::Range(c.Min, c.Max);
            ASSERT_GE(value, c.Min);
            ASSERT_LT(value, c.Max);
            seen.insert(value);
        }
        // The span is widened first because the last case's 4294967295 overflows an int. Only
        // narrow ranges are checked for full coverage: {-2, 2} must yield -2, -1, 0 and 1, which
        // 20000 draws practically cannot miss.
        if (static_cast<long long>(c.Max) - c.Min <= 4)
        {
            EXPECT_EQ(seen.size(), static_cast<size_t>(c.Max - c.Min)) << c.Min << ".." << c.Max;
        }
    }
    EXPECT_EQ(Random::Range(0, 0), 0);
    EXPECT_EQ(Random::Range(-3, -3), -3);
}

TEST_F(RandomTests, FloatValuesStayInsideTheirClosedRanges)
{
    struct Case
    {
        float Min;
        float Max;
    };
    // These cases include equal ends, reversed ends and bounds such as 0.1 that a float cannot
    // hold exactly, where rounding could push a result past an end.
    const Case cases[] = {{0.0f, 1.0f}, {0.1f, 0.3f}, {-5.0f, -4.9f}, {2.0f, 2.0f}, {1.0f, -1.0f}};
    for (const auto& c : cases)
    {
        // Reversed ends are valid input, so {1, -1} is checked against -1 to 1.
        const float low = std::min(c.Min, c.Max);
        const float high = std::max(c.Min, c.Max);
        for (int i = 0; i < kDraws; ++i)
        {
            const float value = Random::Range(c.Min, c.Max);
            ASSERT_GE(value, low);
            ASSERT_LE(value, high);
        }
    }
    for (int i = 0; i < kDraws; ++i)
    {
        const float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        // A squared length of at most 1 means a length of at most 1, without a root.
        ASSERT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f);
    }
}

TEST_F(RandomTests, TheSameSeedGivesTheSameDraws)
{
    std::vector<int> first;
    Random::InitState(99);
    for (int i = 0; i < 10; ++i)
    {
        first.push_back(Random::Range(0, 1000));
    }
    // Reseeding rewinds the shared sequence; a draw between this call and the loop would shift the
    // comparison.
    Random::InitState(99);
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);
    }
    SeededRandom a(5);
    SeededRandom b(5);
    EXPECT_EQ(a.Next(), b.Next());
    EXPECT_EQ(a.NextDouble(), b.NextDouble());
}

TEST_F(RandomTests, SeededGeneratorRangesAndFailures)
{
    SeededRandom random(42);
    for (int i = 0; i < kDraws; ++i)
    {
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        ASSERT_GE(random.Next(), 0);
        const int n = random.Next(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        ASSERT_LT(random.Next(4), 4);
    }
    // An empty range returns its start, but reversed or negative bounds throw here, unlike the
    // float Range above.
    EXPECT_EQ(random.Next(7, 7), 7);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW((void)random.Next(6, 3), std::out_of_range);
    EXPECT_THROW((void)random.Next(-1), std::out_of_range);
}

TEST_F(RandomTests, GuidsAreVersionFourInLowerCase)
{
    // The third group must start with 4 and the fourth with 8, 9, a or b. regex_match needs the
    // whole string to fit, so braces or upper case fail.
    const std::regex shape("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i)
    {
        const auto guid = NewGuid();
        EXPECT_TRUE(std::regex_match(guid, shape)) << guid;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 100u);
}
} // namespace Engine::Tests
