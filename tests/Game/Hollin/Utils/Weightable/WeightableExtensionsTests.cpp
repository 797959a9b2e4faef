/*
 * Pins down which item a weighted draw picks for a given r, including edges where float and double
 * arithmetic disagree. The helpers name items by position, so an expected string reads as an
 * index. The later tests cover the total weight and random draws over lists of shared pointers.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Weightable/WeightableExtensions.h"
#include "Hollin/Utils/Weightable/WeightedItem.h"

using namespace Hollin::Utils;

namespace
{
using Items = std::vector<WeightedItem<std::string>>;

Items Make(std::initializer_list<float> weights)
{
    Items items;
    int index = 0;
    for (float w : weights)
    {
        items.emplace_back("w" + std::to_string(index++), w);
    }
    return items;
}

// Templated on R so that a float r and a double r reach GetWeightedItemAt with their own type; a
// null result becomes "none".
template <class R> std::string Pick(const Items& items, R r)
{
    const auto* chosen = WeightableExtensions::GetWeightedItemAt(items, r);
    return chosen == nullptr ? "none" : chosen->Value();
}

struct DrawCase
{
    std::vector<float> Weights;
    // Narrowed to float for the engine form. In the 0.3f row, double adds 0.1f + 0.2f to about
    // 0.3000000045, just below 0.3f at about 0.3000000119, so the pick moves on to w2.
    double R;
    std::string EngineForm;
    std::string GeneratorForm;
};
} // namespace

TEST(WeightableExtensionsTests, ThresholdIsReachedWithLessOrEqual)
{
    // The weights 0, 2, 0, 3 total 5: r = 0.4 gives the threshold 2, which the running sum meets
    // exactly at w1, while r = 0.5 gives 2.5 and needs w3.
    const std::vector<DrawCase> cases{
        {{0, 2, 0, 3}, 0.0f, "w1", "w1"},
        {{0, 2, 0, 3}, 0.5f, "w3", "w3"},
        {{0, 2, 0, 3}, 0.4, "w1", "w1"},
        {{0, 2, 0, 3}, 1.0, "w3", "w3"},
        // float against double: 0.1f + 0.2f reaches 0.3f only in float
        {{0.1f, 0.2f, 0.7f}, static_cast<double>(0.3f), "w1", "w2"},
        // the float running sum ends below the total rounded from double, so r = 1 falls through
        {{0.3f, 0.01f, 0.01f, 0.2f}, 1.0, "none", "none"},
        // negative and NaN weights never count
        {{-1, std::numeric_limits<float>::quiet_NaN(), 1}, 0.0f, "w2", "w2"},
        {{0, -3}, 0.5f, "none", "none"},
        {{}, 0.5f, "none", "none"},
        // the approximately-zero floor is 8 times the smallest denormal, not FLT_EPSILON
        {{5e-45f, 1}, 0.0f, "w1", "w1"},
        {{1e-7f, 1}, 0.0f, "w0", "w0"},
    };
    // Bound by reference because the failure message subtracts cases.data() from the address of c
    // to get the case index.
    for (const DrawCase& c : cases)
    {
        Items items;
        for (size_t i = 0; i < c.Weights.size(); ++i)
        {
            items.emplace_back("w" + std::to_string(i), c.Weights[i]);
        }
        EXPECT_EQ(Pick(items, static_cast<float>(c.R)), c.EngineForm) << "r=" << c.R << " case " << (&c - cases.data());
        EXPECT_EQ(Pick(items, c.R), c.GeneratorForm) << "r=" << c.R << " case " << (&c - cases.data());
    }
}

TEST(WeightableExtensionsTests, TotalWeightCountsNegativeWeights)
{
    EXPECT_EQ(WeightableExtensions::GetTotalWeight(Make({2, -1})), 1.0f);
    EXPECT_EQ(WeightableExtensions::GetTotalWeight(Items{}), 0.0f);
}

TEST(WeightableExtensionsTests, DrawsFollowTheWeightsAndWorkOnPointerLists)
{
    // The zero weight on the first row means all 50 draws must give 2, whatever random numbers
    // come up.
    std::vector<std::shared_ptr<WeightedItem<int>>> rows{std::make_shared<WeightedItem<int>>(1, 0.0f),
                                                         std::make_shared<WeightedItem<int>>(2, 1.0f)};
    Engine::SeededRandom rand(11);
    for (int i = 0; i < 50; ++i)
    {
        const auto* engine = WeightableExtensions::GetWeightedItem(rows);
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ((*engine)->Value(), 2);
        const auto* generator = WeightableExtensions::GetWeightedItem(rows, rand);
        ASSERT_NE(generator, nullptr);
        EXPECT_EQ((*generator)->Value(), 2);
    }
}
