/*
 * Checks number remapping, random signs, vector rotation, centres, inverse interpolation, and
 * random points and debug drawing for bounds. Most cases are pure calculations compared with
 * hand-computed values. The bounds drawing test also steps the runtime, because its lines expire
 * with time.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/Math/BoundsExtensions.h"
#include "Hollin/Utils/Math/MathHelper.h"
#include "Hollin/Utils/Math/VectorExtensions.h"
#include "Support/DebugDrawFixture.h"
#include "Support/RuntimeFixture.h"
#include "engine/Random/Random.h"
#include "engine/Rendering/DebugDraw.h"

using namespace Hollin::Utils;
using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;

TEST(MathHelperTests, RemapIsNotClampedAndSignIsNeverZero)
{
    // 15 is 1.5 times the way through 0 to 10, and that factor carries over to 0 to 100. A
    // reversed target range, as in the next check, is allowed.
    EXPECT_FLOAT_EQ(MathHelper::Remap(15, 0, 10, 0, 100), 150.0f);
    EXPECT_FLOAT_EQ(MathHelper::Remap(0.25f, MinMax<float>(0, 1), MinMax<float>(1, 0)), 0.75f);
    // The fixed seed makes the draws repeatable, so the check that both signs turn up cannot fail
    // at random.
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
    // With no points the sum and the count are both zero, and 0 / 0 is NaN; callers must handle an
    // empty list themselves.
    Vector3 empty = VectorExtensions::CalculateCenter(std::vector<Vector3>{});
    EXPECT_TRUE(std::isnan(empty.x) && std::isnan(empty.y) && std::isnan(empty.z));
}

TEST(VectorExtensionsTests, RemapAndInverseLerp)
{
    EXPECT_FLOAT_EQ(VectorExtensions::Remap(15, 0, 10, 0, 100), 150.0f);
    // Each component has its own ranges: x is halfway through 0 to 10 and maps to 0.5, y is
    // halfway through 0 to 2 and maps to 15 in 10 to 20.
    EXPECT_EQ(VectorExtensions::Remap(Vector2(5, 1), {0, 0}, {10, 2}, {0, 10}, {1, 20}), Vector2(0.5f, 15));
    // The point is projected onto the line, so its y of 7 does not count: 150 / 100 = 1.5,
    // unclamped.
    EXPECT_FLOAT_EQ(VectorExtensions::InverseLerp(Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(15, 7, 0)), 1.5f);
    EXPECT_FLOAT_EQ(VectorExtensions::InverseLerp(Vector2(0, 0), Vector2(0, 4), Vector2(3, 1)), 0.25f);
    // Equal ends leave no direction to project on, and the division by zero length gives NaN.
    EXPECT_TRUE(std::isnan(VectorExtensions::InverseLerp(Vector2(1, 1), Vector2(1, 1), Vector2(3, 1))));
}

TEST(BoundsExtensionsTests, RandomPointStaysInside)
{
    // Built from centre and full size, so x spans 0 to 2, y spans 0 to 4, and the zero depth pins
    // z at 3.
    Engine::Bounds box(Vector3(1, 2, 3), Vector3(2, 4, 0));
    for (int i = 0; i < 100; ++i)
    {
        Vector3 p = BoundsExtensions::GetRandomPointInside(box);
        EXPECT_TRUE(p.x >= 0 && p.x <= 2 && p.y >= 0 && p.y <= 4 && p.z == 3);
    }
}

namespace
{
class BoundsGizmoTests : public Testing::DebugDrawFixture
{
};

TEST_F(BoundsGizmoTests, TheTwelveEdgesInTheirColoursStayForTheDelay)
{
    BoundsExtensions::DrawGizmos(Engine::Bounds(Vector3(0, 1, 0), Vector3(2, 2, 4)), 0.5f);
    const auto lines = Engine::DebugDraw::Lines();
    ASSERT_EQ(lines.size(), 12u);
    const Engine::Color magenta(1, 0, 1, 1);
    const Engine::Color cyan(0, 1, 1, 1);
    // Four bottom edges, four top edges in the same colours, then four uprights with colours of
    // their own.
    const std::vector<Engine::Color> expected{
        Engine::Color::Blue(),  Engine::Color::Red(),  Engine::Color::Yellow(), magenta,
        Engine::Color::Blue(),  Engine::Color::Red(),  Engine::Color::Yellow(), magenta,
        Engine::Color::White(), Engine::Color::Gray(), Engine::Color::Green(),  cyan};
    for (size_t i = 0; i < lines.size(); ++i)
    {
        EXPECT_EQ(lines[i].LineColor, expected[i]) << i;
    }
    // Centre (0, 1, 0) with size (2, 2, 4) spans (-1, 0, -2) to (1, 2, 2).
    EXPECT_EQ(lines[0].From, Vector3(-1, 0, -2)) << "the bottom face starts at min x, min z";
    EXPECT_EQ(lines[0].To, Vector3(1, 0, -2));
    EXPECT_EQ(lines[4].From, Vector3(-1, 2, -2)) << "then the top face";
    EXPECT_EQ(lines[10].From, Vector3(1, 0, 2));
    EXPECT_EQ(lines[10].To, Vector3(1, 2, 2));

    StepFrames(1, 0.25f);
    EXPECT_EQ(Engine::DebugDraw::Lines().size(), 12u) << "still inside the delay";
    // The second quarter second brings the total to the 0.5 s delay, and the lines are gone.
    StepFrames(1, 0.25f);
    EXPECT_TRUE(Engine::DebugDraw::Lines().empty());
}
} // namespace
