/*
 * Drives the overlay's finger through its drag loop, click and look settings, stepping frames of
 * fixed length so that timing can be counted in frames. A drag cycle presses, glides to the end,
 * lifts and jumps back to the start. Commands take effect on the shared finger at once, and a
 * later command ends the loop of an earlier one.
 */
#include <gtest/gtest.h>

#include "CustomTools/TutorialUI/Finger.h"
#include "OverlayFixture.h"
#include "engine/Core/GameObject.h"

namespace
{
using CustomTools::TutorialUI::Finger;
using Engine::Vector2;

constexpr float kFrame = 1.0f / 60.0f;

class FingerTests : public Testing::OverlayFixture
{
protected:
    void SetUp() override
    {
        // The base setup must run first, since it loads the overlay that owns the finger.
        OverlayFixture::SetUp();
        finger = &Overlay->GetFinger();
        finger->SetMoveSpeed(600.0f);
    }

    [[nodiscard]] Vector2 Position() const { return finger->Position(); }
    [[nodiscard]] Engine::Vector3 HandScale() const
    {
        return finger->GetGameObject().GetTransform().Find("Hand")->LocalScale();
    }

    Finger* finger = nullptr;
};

TEST_F(FingerTests, DragLoopPressesGlidesLiftsAndJumpsBack)
{
    finger->MoveLoop(Vector2{0.0f, 0.0f}, Vector2{300.0f, 0.0f});
    EXPECT_TRUE(finger->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    // The press clip (0.15 s) holds the finger in place, then 300 units at 600 per second take 0.5 s.
    StepFrames(8, kFrame);
    // 8 frames last 0.133 s, which is still inside the 0.15 s press.
    EXPECT_FLOAT_EQ(Position().x, 0.0f);
    int framesToArrive = 0;
    // The cap ends the wait if the finger never arrives.
    while (Position().x < 300.0f && framesToArrive < 100)
    {
        StepFrames(1, kFrame);
        ++framesToArrive;
    }
    // About one frame of the press is left, and the 0.5 s glide takes 30 more, which makes 31.
    EXPECT_NEAR(framesToArrive, 31, 2);
    EXPECT_FLOAT_EQ(Position().x, 300.0f);
    // The lift (0.15 s), then back to the start without a transition.
    ASSERT_TRUE(StepUntil([this] { return Position().x == 0.0f; }, 20, kFrame));
}

TEST_F(FingerTests, DragInPlaceKeepsPressingWithoutHanging)
{
    // With equal ends the glide has no distance to cover. The 2 s of frames span several cycles,
    // so a loop that relied on the glide to pass time would show up here.
    finger->MoveLoop(Vector2{50.0f, 50.0f}, Vector2{50.0f, 50.0f});
    StepFrames(120, kFrame);
    EXPECT_FLOAT_EQ(Position().x, 50.0f);
    EXPECT_FLOAT_EQ(Position().y, 50.0f);
}

TEST_F(FingerTests, DragEndsAreAskedAnewEachCycle)
{
    float target = 100.0f;
    // The target is captured by reference, so changing the variable moves the end of the running
    // drag from its next cycle on.
    finger->MoveLoop([] { return Vector2{0.0f, 0.0f}; }, [&target] { return Vector2{target, 0.0f}; });
    ASSERT_TRUE(StepUntil([this] { return Position().x == 100.0f; }, 120, kFrame));
    target = -100.0f;
    ASSERT_TRUE(StepUntil([this] { return Position().x == -100.0f; }, 120, kFrame));
}

TEST_F(FingerTests, ANewCommandReplacesTheRunningLoop)
{
    finger->MoveLoop(Vector2{0.0f, 0.0f}, Vector2{300.0f, 0.0f});
    StepFrames(20, kFrame);
    // After 20 frames (0.333 s) the press is over and the finger is in mid-glide. The 60 frames
    // that follow would let the old loop carry it off if it were still running.
    finger->ClickAt(Vector2{-200.0f, 100.0f});
    StepFrames(60, kFrame);
    EXPECT_FLOAT_EQ(Position().x, -200.0f);
    EXPECT_FLOAT_EQ(Position().y, 100.0f);

    finger->MoveLoop(Vector2{10.0f, 0.0f}, Vector2{20.0f, 0.0f});
    // No frame has run since the call: the loop places the finger at its start immediately.
    EXPECT_FLOAT_EQ(Position().x, 10.0f);
}

TEST_F(FingerTests, HideRestoresTheDefaultLook)
{
    finger->ClickAt(Vector2{0.0f, 0.0f});
    finger->FlipHorizontal();
    finger->SetScale(3.0f);
    finger->SetTransparent(true);
    // Flipping mirrors the hand child through a negative x scale and leaves the root's scale to
    // SetScale.
    EXPECT_LT(HandScale().x, 0.0f);
    finger->Hide();
    EXPECT_FALSE(finger->GetGameObject().ActiveSelf());
    EXPECT_GT(HandScale().x, 0.0f);
    EXPECT_FLOAT_EQ(finger->GetGameObject().GetTransform().LocalScale().x, 1.5f);

    finger->ClickAt(Vector2{0.0f, 0.0f});
    EXPECT_FALSE(finger->IsTransparent());

    auto& transform = finger->GetGameObject().GetTransform();
    // SetScale changes the magnitude and keeps each axis's sign, so -1 scaled to 2 becomes -2.
    transform.SetLocalScale({-1.0f, 1.0f, 1.0f});
    finger->SetScale(2.0f);
    EXPECT_FLOAT_EQ(transform.LocalScale().x, -2.0f);
    EXPECT_FLOAT_EQ(transform.LocalScale().y, 2.0f);
}
} // namespace
