/*
 * Feeds mouse, touch, key and text events into Input and checks the snapshot that each following
 * frame shows. Events wait until a frame is stepped, so the tests feed first, call Step and then
 * read. The left mouse button and the touch list mirror each other: a press appears as finger 0,
 * and the first real finger acts as button 0. Further tests cover the screen size, a fresh runtime
 * and the loss of focus, which releases whatever is held.
 */
#include <gtest/gtest.h>

#include "Support/RuntimeFixture.h"
#include "engine/Input/Input.h"
#include "engine/Input/Screen.h"

namespace
{
using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

// The runtime comes from the fixture, and one Step is one frame: what was fed before it becomes
// visible, and one-frame states such as down and up are renewed.
class InputTests : public Testing::RuntimeFixture
{
protected:
    void Step() { StepFrames(1); }
};

// The reads before Step must still show the old frame, so that a value cannot change halfway
// through one.
TEST_F(InputTests, FedEventsShowFromTheNextFrame)
{
    Input::FeedMouseButton(0, true, {10.0f, 20.0f});
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
}

// Follows one press through its whole life: Began, Stationary, Moved, Ended, then no touch at all.
// The touch is still listed in the release frame, so Ended can be read once.
TEST_F(InputTests, MousePressIsFingerZeroFromPressFrameToReleaseFrame)
{
    Input::FeedMouseMove({5.0f, 5.0f});
    Step();
    EXPECT_EQ(Input::TouchCount(), 0) << "hover is no touch";
    EXPECT_EQ(Input::MousePosition(), Engine::Vector3(5.0f, 5.0f, 0.0f));

    Input::FeedMouseButton(0, true, {10.0f, 20.0f});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    // Asserted rather than expected, because GetTouch throws when the index is outside the frame's
    // touches.
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(10.0f, 20.0f));

    Step();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Stationary);

    // Two moves within one frame add up to one delta: from (10, 20) by way of (13, 24) to (15, 30)
    // gives (5, 10), not just the last part (2, 6).
    Input::FeedMouseMove({13.0f, 24.0f});
    Input::FeedMouseMove({15.0f, 30.0f});
    Step();
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).DeltaPosition, Vector2(5.0f, 10.0f));
    EXPECT_EQ(Input::MousePosition(), Engine::Vector3(15.0f, 30.0f, 0.0f));

    Input::FeedMouseButton(0, false, {15.0f, 30.0f});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);

    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::TouchCount(), 0);
}

// A click shorter than a frame must not get lost. Down and up are both true while held is false,
// and the single touch shows only its last phase, Ended.
TEST_F(InputTests, PressAndReleaseInOneFrameAreBothSeen)
{
    Input::FeedMouseButton(0, true, {1.0f, 1.0f});
    Input::FeedMouseButton(0, false, {1.0f, 1.0f});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

// Only button 0 makes a touch. Button numbers out of range read as not pressed instead of failing.
TEST_F(InputTests, OtherButtonsAreNoFingers)
{
    Input::FeedMouseButton(1, true, {1.0f, 1.0f});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputTests, RealFingersGetSmallIdsAndTheFirstActsAsTheMouse)
{
    Input::SetMultiTouchEnabled(true);
    // The platform's ids are arbitrary, so fingers are renumbered from 0 in the order they land:
    // 9001 becomes 0 and 777 becomes 1.
    Input::FeedTouch(9001, TouchPhase::Began, {100.0f, 100.0f});
    Input::FeedTouch(777, TouchPhase::Began, {300.0f, 300.0f});
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::MousePosition(), Engine::Vector3(100.0f, 100.0f, 0.0f));

    Input::FeedTouch(777, TouchPhase::Moved, {310.0f, 300.0f});
    Step();
    EXPECT_EQ(Input::MousePosition(), Engine::Vector3(100.0f, 100.0f, 0.0f)) << "only the first finger moves it";
    EXPECT_EQ(Input::GetTouch(1).DeltaPosition, Vector2(10.0f, 0.0f));

    Input::FeedTouch(9001, TouchPhase::Ended, {100.0f, 100.0f});
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    // The first step shows the finger as Ended and this one drops it. Finger 1 then moves up to
    // index 0 but keeps its id, so an index does not identify a finger from frame to frame.
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).FingerId, 1);

    // The new finger takes the freed id 0 but is listed after the older one, at index 1.
    Input::FeedTouch(5, TouchPhase::Began, {50.0f, 50.0f});
    Step();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).FingerId, 0) << "the lowest free id";
    EXPECT_TRUE(Input::GetMouseButtonDown(0)) << "no other finger acts as the mouse any more";
}

// The ignored finger must stay ignored for its later events too: its move and lift leave the first
// finger at (10, 10) with button 0 still held.
TEST_F(InputTests, WithMultiTouchOffASecondFingerIsIgnoredUntilItLifts)
{
    // Multi-touch is off in a new runtime; the rest of the test depends on it.
    ASSERT_FALSE(Input::MultiTouchEnabled());
    Input::FeedTouch(1, TouchPhase::Began, {10.0f, 10.0f});
    Input::FeedTouch(2, TouchPhase::Began, {20.0f, 20.0f});
    Step();
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::FeedTouch(2, TouchPhase::Moved, {25.0f, 25.0f});
    Input::FeedTouch(2, TouchPhase::Ended, {25.0f, 25.0f});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Position, Vector2(10.0f, 10.0f));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(InputTests, GetTouchOutsideTheFrameThrows)
{
    EXPECT_THROW((void)Input::GetTouch(0), std::out_of_range);
    EXPECT_THROW((void)Input::GetTouch(-1), std::out_of_range);
}

TEST_F(InputTests, KeysAndTypedText)
{
    Input::FeedKey(KeyCode::Space, true);
    // Texts fed within one frame are joined in order, "ab" and "c" to "abc", and are gone a frame
    // later, while a key stays held until its release is fed.
    Input::FeedText("ab");
    Input::FeedText("c");
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_EQ(Input::InputString(), "abc");
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    EXPECT_EQ(Input::InputString(), "");
    Input::FeedKey(KeyCode::Space, false);
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

// Without a SetSize the screen measures 1080 by 1920; a new size can be read at once, with no
// frame in between.
TEST_F(InputTests, ScreenSizeDefaultsToThePortraitReference)
{
    EXPECT_EQ(Engine::Screen::Width(), 1080);
    EXPECT_EQ(Engine::Screen::Height(), 1920);
    Engine::Screen::SetSize(540, 960);
    EXPECT_EQ(Engine::Screen::Width(), 540);
    EXPECT_EQ(Engine::Screen::Height(), 960);
}

TEST_F(InputTests, ANewRuntimeStartsWithAnEmptySnapshot)
{
    Input::FeedMouseButton(0, true, {1.0f, 1.0f});
    Engine::Screen::SetSize(10, 10);
    Step();
    ASSERT_TRUE(Input::GetMouseButton(0));
    // Destroys the old runtime before the next is built. The assignment alone would construct the
    // new one first, so both would be alive for a moment and the old one would be torn down last.
    Runtime.reset();
    Runtime = std::make_unique<Engine::Runtime>();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_EQ(Engine::Screen::Width(), 1080);
}
} // namespace

namespace
{
// A window without focus may never hear of a release, so losing focus has to release both buttons,
// the key and the touch by itself.
TEST_F(InputTests, AFocusLossLetsGoOfEverythingHeld)
{
    Input::FeedMouseButton(0, true, {10.0f, 20.0f});
    Input::FeedMouseButton(1, true, {10.0f, 20.0f});
    Input::FeedKey(KeyCode::Space, true);
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);

    // The releases show in the next frame like fed events, with up set for that one frame. The
    // touch ends as Canceled rather than Ended, so a lost focus can be told from a real lift.
    Runtime->SetApplicationFocus(false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_FALSE(Input::AnyKey());

    // The releases the window never saw change nothing more.
    Input::FeedMouseButton(0, false, {10.0f, 20.0f});
    Input::FeedKey(KeyCode::Space, false);
    Step();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Space));

    // A real finger acting as the mouse is canceled and lets go of button 0.
    Input::FeedTouch(7, TouchPhase::Began, {300.0f, 400.0f});
    Step();
    ASSERT_TRUE(Input::GetMouseButton(0));
    // Focus was not given back since the first loss, yet a second loss still cancels the finger
    // that landed in between.
    Runtime->SetApplicationFocus(false);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).Phase, TouchPhase::Canceled);
}
} // namespace
