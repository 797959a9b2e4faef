/*
 * Checks quadratic curve evaluation, length approximation, sampling by step and corner smoothing
 * with hand-computed results. The helper tests need no setup, while the CurveUtility tests run on
 * LogCaptureFixture because a refused step is reported through the log. The smoothing cases build
 * on the sampling rule that an arc includes its start but not its end.
 */
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "Game/Hollin/Utils/LogCaptureFixture.h"
#include "Hollin/Utils/Curve/BezierHelper.h"
#include "Hollin/Utils/Curve/CurveUtility.h"

using namespace Hollin::Utils;
using Engine::Vector2;
using Engine::Vector3;

TEST(BezierHelperTests, EvaluatesWithClampedT)
{
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 + 0.5 and y = 0.5 * 2.
    Vector2 mid = BezierHelper::CalculateBezier(Vector2(0, 0), Vector2(1, 2), Vector2(2, 0), 0.5f);
    EXPECT_EQ(mid, Vector2(1, 1));
    EXPECT_EQ(BezierHelper::CalculateBezier(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 4), 7.0f),
              Vector3(2, 0, 4));
    EXPECT_EQ(BezierHelper::CalculateBezier(Vector3(0, 0, 0), Vector3(1, 2, 0), Vector3(2, 0, 4), -1.0f),
              Vector3(0, 0, 0));
}

TEST(BezierHelperTests, LengthOfAStraightCurveIsTheDistance)
{
    EXPECT_NEAR(BezierHelper::ApproximateBezierLength(Vector3(0, 0, 0), Vector3(3, 4, 0), Vector3(6, 8, 0)), 10.0f,
                1e-4f);
    EXPECT_NEAR(BezierHelper::ApproximateBezierLength(Vector2(0, 0), Vector2(1, 0), Vector2(2, 0), 3), 2.0f, 1e-5f);
    // Zero segments give length 0 rather than a division by zero.
    EXPECT_EQ(BezierHelper::ApproximateBezierLength(Vector3(0, 0, 0), Vector3(3, 4, 0), Vector3(6, 8, 0), 0), 0.0f);
}

using CurveUtilityTests = LogCaptureFixture;

TEST_F(CurveUtilityTests, PointCountsFollowFloatAccumulation)
{
    struct Case
    {
        float Step;
        size_t Count;
    };
    // In float, ten additions of 0.1 pass 1 (ten points); in double they would stay below it (eleven).
    for (Case c : std::vector<Case>{{0.25f, 4}, {0.1f, 10}, {0.01f, 101}, {0.5f, 2}, {2.0f, 1}})
    {
        EXPECT_EQ(CurveUtility::CalculateBezierPoints({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, c.Step).size(), c.Count)
            << c.Step;
    }
    EXPECT_EQ(_log->Count(Engine::LogLevel::Error), 0u);
}

TEST_F(CurveUtilityTests, AStepThatCannotAdvanceGivesOnePointAndLogs)
{
    // 1e-30 is positive but vanishes when added to a float near 1, so a loop relying on it would
    // not reach the end; NaN fails every ordered comparison.
    for (float step : {0.0f, -0.1f, 1e-30f, std::numeric_limits<float>::quiet_NaN()})
    {
        auto points = CurveUtility::CalculateBezierPoints({0, 0, 0}, {1, 1, 0}, {2, 0, 0}, step);
        ASSERT_EQ(points.size(), 1u) << step;
        EXPECT_EQ(points[0], Vector3(0, 0, 0));
    }
    EXPECT_EQ(_log->Count(Engine::LogLevel::Error), 4u);
}

TEST_F(CurveUtilityTests, SmoothsBentJointsOnly)
{
    std::vector<Vector3> straight{{0, 0, 0}, {5, 0, 0}, {10, 0, 0}};
    EXPECT_EQ(CurveUtility::CalculateSmoothPositions(straight, 1.0f), straight);

    auto corner = CurveUtility::CalculateSmoothPositions({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1.0f, 0.1f);
    // First point, ten arc samples and last point. The arc runs from (9, 0, 0) towards (10, 1, 0),
    // one unit either side of the corner, and its end is not stored.
    ASSERT_EQ(corner.size(), 12u);
    EXPECT_EQ(corner.front(), Vector3(0, 0, 0));
    EXPECT_EQ(corner[1], Vector3(9, 0, 0));
    EXPECT_EQ(corner[10], CurveUtility::CalculateBezier({9, 0, 0}, {10, 0, 0}, {10, 1, 0}, 0.9f));
    EXPECT_EQ(corner.back(), Vector3(10, 10, 0));

    auto wide = CurveUtility::CalculateSmoothPositions({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 100.0f, 0.25f);
    // A range of 100 is cut to the 10-unit segments, so four samples sit between the two end
    // points and the first sample repeats the start.
    ASSERT_EQ(wide.size(), 6u);
    EXPECT_EQ(wide[1], Vector3(0, 0, 0)) << "the arc starts at the first point";
    EXPECT_EQ(wide[4], CurveUtility::CalculateBezier({0, 0, 0}, {10, 0, 0}, {10, 10, 0}, 0.75f));

    // Two equal points give a zero direction; the joint after them counts as bent.
    auto repeated = CurveUtility::CalculateSmoothPositions({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, 1.0f, 0.5f);
    EXPECT_EQ(repeated.size(), 4u);
    EXPECT_THROW((void)CurveUtility::CalculateSmoothPositions({{0, 0, 0}}, 1.0f), std::out_of_range);
}
