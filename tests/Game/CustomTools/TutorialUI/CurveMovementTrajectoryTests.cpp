/*
 * Exercises two ways of showing a gesture: a curve that yields positions along its length and
 * feeds a line renderer, and a finger that can clone itself. The curve cases build their own small
 * object in the fixture's scene, with the points as child objects. The clone cases instead run on
 * the full overlay scene and take the finger from it.
 */
#include <gtest/gtest.h>

#include "CustomTools/TutorialUI/CurveMovementTrajectory.h"
#include "CustomTools/TutorialUI/Finger.h"
#include "OverlayFixture.h"
#include "Support/RuntimeFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/LineRenderer.h"
#include "engine/Ui/Canvas.h"

namespace
{
using CustomTools::TutorialUI::CurveMovementTrajectory;

class CurveMovementTrajectoryTests : public Testing::RuntimeFixture
{
protected:
    // Builds a curve object with one child per point, in the order given, and returns it already
    // set up. The points have to exist before the component is added and configured, so a case can
    // query the curve at once without stepping a frame.
    CurveMovementTrajectory& Curve(std::initializer_list<Engine::Vector3> points, float smoothRange)
    {
        auto& object = Engine::GameObject::Create("Curve", *Scene);
        for (const auto& point : points)
        {
            Engine::GameObject::Create("Point", object.GetTransform()).GetTransform().SetPosition(point);
        }
        auto& curve = object.AddComponent<CurveMovementTrajectory>();
        curve.Setup(object.AddComponent<Engine::LineRenderer>(), 0.1f, smoothRange, 3.0f);
        return curve;
    }
};

TEST_F(CurveMovementTrajectoryTests, PositionsAlongTheCurveByFractionOfItsLength)
{
    auto& curve = Curve({{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 10.0f, 0.0f}}, 0.0f);
    EXPECT_EQ(curve.GetPositionAt(0.0f), Engine::Vector3(0.0f, 0.0f, 0.0f));
    // The two legs are 10 units each, so half of the 20 units is the corner at (10, 0). The
    // tolerance allows for the curve being sampled rather than exact there.
    const Engine::Vector3 half = curve.GetPositionAt(0.5f);
    EXPECT_NEAR(half.x, 10.0f, 0.05f);
    EXPECT_NEAR(half.y, 0.0f, 0.05f);
    // A fraction above 1 stops at the last point instead of running past it.
    EXPECT_EQ(curve.GetPositionAt(2.0f), Engine::Vector3(10.0f, 10.0f, 0.0f));
    auto& single = Curve({{3.0f, 4.0f, 0.0f}}, 1.0f);
    EXPECT_EQ(single.GetPositionAt(0.7f), Engine::Vector3(3.0f, 4.0f, 0.0f));
}

TEST_F(CurveMovementTrajectoryTests, TheLineFollowsTheCurveWithAWholeNumberOfTiles)
{
    auto& curve = Curve({{0.0f, 0.0f, 0.0f}, {2.4f, 0.0f, 0.0f}}, 1.0f);
    auto* line = curve.GetComponent<Engine::LineRenderer>();
    EXPECT_EQ(line->Positions(), curve.Positions());
    // 2.5 times the 2.4 units between the points is 6, a whole number.
    EXPECT_FLOAT_EQ(line->MainTextureScale().x, 2.5f);
    EXPECT_FLOAT_EQ(line->MainTextureScale().y, 1.0f);
}

using FingerCloneTests = Testing::OverlayFixture;

TEST_F(FingerCloneTests, ACloneComesRightAfterTheFingerAndMayDropItsOwnCanvas)
{
    auto& finger = Overlay->GetFinger();
    const size_t index = finger.GetGameObject().GetTransform().GetSiblingIndex();
    auto& kept = finger.SpawnClone(false);
    EXPECT_EQ(kept.GetGameObject().GetTransform().Parent(), finger.GetGameObject().GetTransform().Parent());
    EXPECT_EQ(kept.GetGameObject().GetTransform().GetSiblingIndex(), index + 1);
    EXPECT_NE(kept.GetComponent<Engine::Canvas>(), nullptr);
    auto& flat = finger.SpawnClone(true);
    // The finger's own index has not moved, so the second clone also lands at index + 1, ahead of
    // the first one.
    EXPECT_EQ(flat.GetGameObject().GetTransform().GetSiblingIndex(), index + 1);
    EXPECT_EQ(flat.GetComponent<Engine::Canvas>(), nullptr);
    flat.ClickAt({10.0f, 20.0f});
    EXPECT_TRUE(flat.GetGameObject().ActiveSelf());
    EXPECT_EQ(flat.Position(), Engine::Vector2(10.0f, 20.0f));
}
} // namespace
