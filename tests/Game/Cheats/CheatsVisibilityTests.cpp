/*
 * Drives the switch that hides and shows the cheat tools through simulated clicks, presses and
 * frames. The shown flag and its change event are static, so the fixture resets the flag around
 * each test and counts changes through a subscription. A click on the hide button clears the flag
 * and brings up an overlay that flashes and fades; holding the pointer in the overlay's corner
 * rect for 4 s sets the flag again and deactivates the overlay.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Cheats/CheatsVisibility.h"
#include "Cheats/CheatsVisibilityButton.h"
#include "Cheats/CheatsVisibilityListener.h"
#include "Support/UiFixture.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ObjectTemplate.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

using namespace Cheats;

namespace
{
// An eighth of a second is exact in binary, so sums of frames carry no rounding: 32 frames make
// exactly 4 s.
constexpr float kFrame = 0.125f;

class CheatsVisibilityTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // Runs before the subscription, so putting the flag back to shown is not counted in
        // Changes.
        CheatsVisibility::SetIsShown(true);
        _changes = CheatsVisibility::Changed.Add([this] { ++Changes; });
        // The overlay: a full-screen canvas whose hold rect is the top-left 200 x 200 pixels.
        auto overlay = std::make_shared<Engine::ObjectTemplate>(Engine::ObjectTemplate::WithRoot<Engine::RectTransform>(
            "Cheats Visibility Listener",
            [](Engine::GameObject& root)
            {
                root.AddComponent<Engine::Canvas>().SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceOverlay);
                auto& group = root.AddComponent<Engine::CanvasGroup>();
                auto& target = Engine::GameObject::CreateWith<Engine::RectTransform>("Target", &root.GetTransform());
                auto& rect = static_cast<Engine::RectTransform&>(target.GetTransform());
                // Both anchors sit on the parent's top-left corner, so the size delta is the
                // rect's whole size; with the pivot in the same corner the rect reaches right and
                // down from it.
                rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
                rect.SetPivot({0.0f, 1.0f});
                rect.SetSizeDelta({200.0f, 200.0f});
                auto& listener = root.AddComponent<CheatsVisibilityListener>();
                listener.SetTargetRect(&rect);
                listener.SetCanvasGroup(&group);
                listener.SetSeconds(4.0f);
            }));
        Engine::Image& image = MakeImage("Hide Cheats", nullptr, {300.0f, 0.0f});
        image.GetGameObject().AddComponent<Engine::Button>();
        Button = &image.GetGameObject().AddComponent<CheatsVisibilityButton>();
        Button->Construct(*Runtime);
        Button->SetListenerTemplate(overlay);
    }

    void TearDown() override
    {
        // The handler captures this fixture and the event is static, so the handler must go before
        // the fixture does.
        CheatsVisibility::Changed.Remove(_changes);
        CheatsVisibility::SetIsShown(true);
        UiFixture::TearDown();
    }

    CheatsVisibilityListener& ClickHide()
    {
        EXPECT_TRUE(Driver->Click("Hide Cheats"));
        return *Button->CreatedListener();
    }
    // Goes through the listener the button holds, so call it after ClickHide.
    [[nodiscard]] float Alpha() const
    {
        return Button->CreatedListener()->GetComponent<Engine::CanvasGroup>()->Alpha();
    }
    // Holds the pointer at a screen point for the given frames of kFrame seconds.
    void Hold(Engine::Vector2 at, int frames)
    {
        Driver->Press(at);
        // The press itself takes one frame, hence one fewer here: 28 frames are the press and 27
        // steps, 28 x 0.125 = 3.5 s. Driver->FrameTime must be kFrame already, or the press frame
        // has another length.
        StepFrames(frames - 1, kFrame);
    }

    static constexpr Engine::Vector2 kInside{100.0f, 1820.0f};
    static constexpr Engine::Vector2 kOutside{540.0f, 960.0f};

    CheatsVisibilityButton* Button = nullptr;
    int Changes = 0;

private:
    Engine::EventToken _changes;
};

TEST_F(CheatsVisibilityTests, SettingTheCurrentValueRaisesNothing)
{
    CheatsVisibility::SetIsShown(true);
    EXPECT_EQ(Changes, 0);
    CheatsVisibility::SetIsShown(false);
    CheatsVisibility::SetIsShown(false);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(CheatsVisibility::IsShown());
}

TEST_F(CheatsVisibilityTests, ButtonHidesTheToolsAndFlashesTheOverlayThatFadesOut)
{
    CheatsVisibilityListener& listener = ClickHide();
    EXPECT_FALSE(CheatsVisibility::IsShown());
    EXPECT_TRUE(listener.GetGameObject().GetScene()->IsPersistent()) << "the overlay survives scene loads";
    EXPECT_TRUE(listener.IsFading());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    Driver->FrameTime = kFrame;
    StepFrames(4, kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "full for half a second";
    // IsFading drops while the alpha is still one step above zero, which is why one more frame
    // follows before the check for 0.
    StepUntil([&] { return !listener.IsFading(); }, 30, kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.125f) << "the last step of the fade";
    StepFrames(1, kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(listener.GetGameObject().ActiveSelf()) << "faded out, still listening";
}

TEST_F(CheatsVisibilityTests, HoldingTheRectForTheWholeTimeBringsTheToolsBack)
{
    CheatsVisibilityListener& listener = ClickHide();
    Driver->FrameTime = kFrame;
    // Pressing during the fade stops it at once.
    Driver->Press(kInside);
    EXPECT_FALSE(listener.IsFading());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(listener.HoldTime(), kFrame);
    // 2 s: nothing shows in the first half of the hold.
    StepFrames(15, kFrame);
    EXPECT_FLOAT_EQ(listener.HoldTime(), 2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Brings the hold to frame 24. The alpha rises over the second half, so at 3 s it is (3 - 2) /
    // 2 = 0.5.
    StepFrames(8, kFrame);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f) << "3 s of 4";
    EXPECT_FALSE(CheatsVisibility::IsShown());
    StepFrames(8, kFrame);
    EXPECT_TRUE(CheatsVisibility::IsShown()) << "4 s of holding";
    EXPECT_FALSE(listener.GetGameObject().ActiveSelf());
    EXPECT_EQ(Changes, 2);
}

TEST_F(CheatsVisibilityTests, ReleasingOrHoldingOutsideTheRectStartsTheHoldAgain)
{
    CheatsVisibilityListener& listener = ClickHide();
    Driver->FrameTime = kFrame;
    Hold(kInside, 28);
    EXPECT_FLOAT_EQ(listener.HoldTime(), 3.5f);
    Driver->Release(kInside);
    EXPECT_FLOAT_EQ(listener.HoldTime(), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // 40 frames are 5 s, longer than the hold needs, so only the position keeps the time at zero.
    // The pointer stays down, and the move inside then starts the count.
    Hold(kOutside, 40);
    EXPECT_FLOAT_EQ(listener.HoldTime(), 0.0f);
    Driver->MoveTo(kInside);
    EXPECT_FLOAT_EQ(listener.HoldTime(), kFrame) << "the hold counts from zero";
    EXPECT_FALSE(CheatsVisibility::IsShown());
}

TEST_F(CheatsVisibilityTests, ASecondClickReusesTheOverlayAndRestartsItsFade)
{
    CheatsVisibilityListener& first = ClickHide();
    Driver->FrameTime = kFrame;
    // 33 frames are 4.125 s, one more than the 32 that bring the tools back and deactivate the
    // overlay, so the second click starts from an inactive one.
    Hold(kInside, 33);
    Driver->Release(kInside);
    ASSERT_TRUE(CheatsVisibility::IsShown());
    CheatsVisibilityListener& second = ClickHide();
    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(second.GetGameObject().ActiveSelf());
    EXPECT_TRUE(second.IsFading());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(CheatsVisibility::IsShown());
}
} // namespace
