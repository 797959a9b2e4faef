/*
 * Checks that PauseableUserInput hides buttons and keys while paused but keeps the pointer live,
 * and that an override can replace the pointer position. Events are fed to the static engine input
 * and read through the wrapper after a frame step.
 */
#include <gtest/gtest.h>

#include "Core/Input/PauseableUserInput.h"
#include "Support/RuntimeFixture.h"
#include "engine/Input/Input.h"

namespace
{
using Core::Input::PauseableUserInput;
using Engine::Input;

class PauseableUserInputTests : public Testing::RuntimeFixture
{
protected:
    PauseableUserInput input;
};

TEST_F(PauseableUserInputTests, PausedButtonsAndKeysReadIdleWhileThePointerStaysLive)
{
    Input::FeedMouseButton(0, true, {10, 20});
    Input::FeedKey(Engine::KeyCode::Space, true);
    input.OnPaused();
    StepFrames(1);
    // The engine itself sees the press in this frame, so the idle readings that follow come from
    // the pause and not from a missing event.
    ASSERT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonDown(0)) << "a press in the frame of the pause reads as none";
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_FALSE(input.GetKey(Engine::KeyCode::Space));

    Input::FeedMouseMove({30, 40});
    StepFrames(1);
    EXPECT_EQ(input.MousePosition(), Engine::Vector3(30, 40, 0));

    input.OnUnPaused();
    StepFrames(1);
    EXPECT_TRUE(input.GetMouseButton(0)) << "still held after the pause";
    // The press belongs to an earlier frame, so only the held state comes back.
    EXPECT_FALSE(input.GetMouseButtonDown(0)) << "no late down for a press made while paused";
    EXPECT_TRUE(input.GetKey(Engine::KeyCode::Space));

    Input::FeedMouseButton(0, false, {30, 40});
    input.OnPaused();
    StepFrames(1);
    EXPECT_FALSE(input.GetMouseButtonUp(0));
}

TEST_F(PauseableUserInputTests, OverrideReplacesThePositionUntilReset)
{
    Input::FeedMouseMove({5, 6});
    StepFrames(1);
    input.OverrideMousePosition({1, 2, 3});
    EXPECT_EQ(input.MousePosition(), Engine::Vector3(1, 2, 3));
    // The real position ignores the override, so both can be read side by side.
    EXPECT_EQ(input.RealMousePosition(), Engine::Vector3(5, 6, 0));
    input.ResetMousePositionOverride();
    EXPECT_EQ(input.MousePosition(), Engine::Vector3(5, 6, 0));
}
} // namespace
