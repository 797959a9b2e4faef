/*
 * Pins the numeric behaviour of int and float ranges: text form, interpolation, clamping, scaling
 * and random draws. The draws come either from the engine's shared generator or from a generator
 * passed in, and the two forms treat the upper bound differently for integers. Loops of many draws
 * check the bounds, while equal and reversed ranges cover the edges.
 */
#include <set>
#include <stdexcept>

#include <gtest/gtest.h>

#include "Hollin/Utils/MinMax/MinMaxExtensions.h"
#include "engine/Random/Random.h"

using namespace Hollin::Utils;

TEST(MinMaxTests, TextForm)
{
    EXPECT_EQ(MinMax<int>(1, 3).ToString(), "Min: 1, Max: 3");
    EXPECT_EQ(MinMax<float>(0.5f, 2.0f).ToString(), "Min: 0.5, Max: 2");
}

TEST(MinMaxExtensionsTests, LerpAndInverseLerpClamp)
{
    EXPECT_FLOAT_EQ(MinMaxExtensions::Lerp(MinMax<int>(10, 20), 1.5f), 20.0f);
    EXPECT_FLOAT_EQ(MinMaxExtensions::Lerp(MinMax<float>(10, 20), 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(MinMaxExtensions::Lerp(MinMax<float>(10, 20), -1.0f), 10.0f);
    // A range of zero width would mean dividing by zero, so 0 is expected even for a value far
    // above it.
    EXPECT_EQ(MinMaxExtensions::InverseLerp(MinMax<float>(5, 5), 100.0f), 0.0f);
    EXPECT_EQ(MinMaxExtensions::InverseLerp(MinMax<int>(0, 10), -3.0f), 0.0f);
    EXPECT_FLOAT_EQ(MinMaxExtensions::InverseLerp(MinMax<int>(0, 10), 3.0f), 0.3f);
    EXPECT_EQ(MinMaxExtensions::InverseLerp(MinMax<int>(0, 10), 30.0f), 1.0f);
}

TEST(MinMaxExtensionsTests, ClampWithAReversedRangeGivesMin)
{
    // The lower bound has to be tested first: 3 is below 5 and gives 5, while 7 passes that test,
    // exceeds 1 and gives 1.
    EXPECT_EQ(MinMaxExtensions::Clamp(MinMax<float>(5, 1), 3.0f), 5.0f);
    EXPECT_EQ(MinMaxExtensions::Clamp(MinMax<int>(5, 1), 7), 1);
    EXPECT_EQ(MinMaxExtensions::Clamp(MinMax<int>(1, 5), 7), 5);
    EXPECT_EQ(MinMaxExtensions::Clamp(MinMax<int>(1, 5), 3), 3);
    EXPECT_EQ(MinMaxExtensions::Multiply(MinMax<float>(1, -2), 3.0f), MinMax<float>(3, -6));
}

TEST(MinMaxExtensionsTests, EngineIntegerFormIncludesMaxGeneratorFormExcludesIt)
{
    Engine::Random::InitState(7);
    Engine::SeededRandom rand(7);
    std::set<int> engine;
    std::set<int> generator;
    // With 400 draws over at most three values, a reachable value is practically certain to turn
    // up, so set equality also proves which values stay out.
    for (int i = 0; i < 400; ++i)
    {
        engine.insert(MinMaxExtensions::GetRandomBetween(MinMax<int>(1, 3)));
        generator.insert(MinMaxExtensions::GetRandomBetween(MinMax<int>(1, 3), rand));
    }
    EXPECT_EQ(engine, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(generator, (std::set<int>{1, 2}));
    EXPECT_EQ(MinMaxExtensions::GetRandomBetween(MinMax<int>(2, 2)), 2);
    // Equal bounds are accepted although max is exclusive here; min above max throws.
    EXPECT_EQ(MinMaxExtensions::GetRandomBetween(MinMax<int>(2, 2), rand), 2);
    EXPECT_THROW((void)MinMaxExtensions::GetRandomBetween(MinMax<int>(3, 2), rand), std::out_of_range);
}

TEST(MinMaxExtensionsTests, FloatGeneratorFormStaysBelowMax)
{
    Engine::SeededRandom rand(3);
    for (int i = 0; i < 200; ++i)
    {
        float value = MinMaxExtensions::GetRandomBetween(MinMax<float>(-1.0f, 1.0f), rand);
        EXPECT_GE(value, -1.0f);
        EXPECT_LT(value, 1.0f);
        float engine = MinMaxExtensions::GetRandomBetween(MinMax<float>(-1.0f, 1.0f));
        EXPECT_GE(engine, -1.0f);
        EXPECT_LE(engine, 1.0f);
    }
}
