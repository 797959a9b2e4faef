#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Math/BoundsExtensions.h"
#include "Hollin/Utils/Math/MathHelper.h"
#include "Hollin/Utils/Math/VectorExtensions.h"
#include "engine/Random/Random.h"

using namespace Hollin::Utils;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

TEST(MathHelperTests, RemapIsNotClampedAndSignIsNeverZero)
{
    EXPECT_FLOAT_EQ(MathHelper::Remap(15, 0, 10, 0, 100), 150.0f);
    EXPECT_FLOAT_EQ(MathHelper::Remap(0.25f, MinMax<float>(0, 1), MinMax<float>(1, 0)), 0.75f);
    Engine::Random::InitState(3);
    bool plus = false;
    bool minus = false;
    for (int i = 0; i < 100; ++i)
    {
        int sign = MathHelper::RandSign();
        ASSERT_TRUE(sign == 1 || sign == -1);
        plus |= sign == 1;
        minus |= sign == -1;
    }
    EXPECT_TRUE(plus && minus);
}

TEST(VectorExtensionsTests, Rotations)
{
    Vector2 turned = VectorExtensions::Rotate(Vector2(1, 0), 90.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    // z first, then x: (1,0,0) goes to (0,1,0), then about x by 90 to (0,0,1).
    Vector3 v = VectorExtensions::Rotate(Vector3(1, 0, 0), Vector3(90, 0, 90));
    EXPECT_EQ(v, Vector3(0, 0, 1));
}

TEST(VectorExtensionsTests, CentersAndEmptyCentersAreNaN)
{
    std::vector<Vector2> points{{0, 0}, {2, 0}, {1, 3}};
    EXPECT_EQ(VectorExtensions::CalculateCenter(points), Vector2(1, 1));
    std::vector<Vector2Int> cells{{0, 0}, {2, 0}, {1, 3}};
    EXPECT_EQ(VectorExtensions::CalculateCenter(cells), Vector2(1, 1));
    std::vector<Vector3> three{{0, 0, 3}, {2, 0, 3}};
    EXPECT_EQ(VectorExtensions::CalculateCenter(three), Vector3(1, 0, 3));
    Vector3 empty = VectorExtensions::CalculateCenter(std::vector<Vector3>{});
    EXPECT_TRUE(std::isnan(empty.x) && std::isnan(empty.y) && std::isnan(empty.z));
}

TEST(VectorExtensionsTests, RemapAndInverseLerp)
{
    EXPECT_FLOAT_EQ(VectorExtensions::Remap(15, 0, 10, 0, 100), 150.0f);
    EXPECT_EQ(VectorExtensions::Remap(Vector2(5, 1), {0, 0}, {10, 2}, {0, 10}, {1, 20}), Vector2(0.5f, 15));
    EXPECT_FLOAT_EQ(VectorExtensions::InverseLerp(Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(15, 7, 0)), 1.5f);
    EXPECT_FLOAT_EQ(VectorExtensions::InverseLerp(Vector2(0, 0), Vector2(0, 4), Vector2(3, 1)), 0.25f);
    EXPECT_TRUE(std::isnan(VectorExtensions::InverseLerp(Vector2(1, 1), Vector2(1, 1), Vector2(3, 1))));
}

TEST(BoundsExtensionsTests, RandomPointStaysInside)
{
    Engine::Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 0));
    for (int i = 0; i < 100; ++i)
    {
        Vector3 p = BoundsExtensions::GetRandomPointInside(box);
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.y >= 0 && p.y <= 4 && p.z == 3);
    }
}
