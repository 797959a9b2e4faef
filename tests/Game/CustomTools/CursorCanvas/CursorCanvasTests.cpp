/*
 * Tests the cursor overlay: which pair of pictures a type loads, how the secondary button shows
 * and hides it, and how it follows the pointer and answers presses. The fixture builds the holder,
 * the picture, the click animation and the group, and MakeCursor connects them to a new
 * CursorCanvas on the root canvas. These parts are shared by all cursors made in one test, so the
 * loops that make several have to destroy each one and reset what it left behind.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CustomTools/CursorCanvas_v0.4/CursorCanvas.h"
#include "Support/UiFixture.h"
#include "art/CursorSprites.h"
#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Input/Input.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

using namespace CustomTools;

namespace
{
class CursorCanvasTests : public Testing::UiFixture
{
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The cursor looks its pictures up by name, so they have to be registered before one is
        // made.
        Content::RegisterCursorSprites();
        Group = &RootCanvas->GetGameObject().AddComponent<Engine::CanvasGroup>();
        Holder = &MakeRect("Cursor Holder");
        // The image is a child of the holder, so moving or scaling the holder carries the picture
        // along.
        Picture = &MakeImage("Cursor", Holder);
        Engine::RectTransform& effect = MakeRect("Click FX");
        Animator = &effect.GetGameObject().AddComponent<Engine::Animation>();
        // With automatic play off, a playing clip can only come from a click.
        Animator->SetPlayAutomatically(false);
        auto clip = std::make_shared<Engine::AnimationClip>(CursorCanvas::kClickedState);
        // The clip must carry the name the cursor plays. At 0.3 seconds it is long enough to be
        // still running when a test looks right after the press.
        clip->SetLength(0.3f);
        Animator->AddClip(clip);
    }

    // Fills in the settings and references through the callback, as part of adding the component,
    // so a test gets a cursor that is ready for its first frame.
    CursorCanvas& MakeCursor(CursorType type, bool showClicks = true, float clamp = 1.0f)
    {
        return RootCanvas->GetGameObject().AddComponentWith<CursorCanvas>(
            [&](CursorCanvas& cursor)
            {
                cursor.SetCursorType(type);
                cursor.SetShowClicks(showClicks);
                cursor.SetClamp(clamp);
                cursor.SetCursorHolder(Holder);
                cursor.SetCursorImage(Picture);
                cursor.SetClickAnimator(Animator);
                cursor.SetCanvasGroup(Group);
            });
    }
    // An empty name stands for no picture, so a comparison fails with a readable message and not
    // on a null sprite.
    [[nodiscard]] std::string Shown() const { return Picture->GetSprite() ? Picture->GetSprite()->Name : ""; }
    // Button 1 is the secondary one. Press and release each get a frame of their own, so the
    // cursor sees a full click and the next call counts as a new press.
    void RightClick(Engine::Vector2 at)
    {
        Engine::Input::FeedMouseButton(1, true, at);
        StepFrames(1);
        Engine::Input::FeedMouseButton(1, false, at);
        StepFrames(1);
    }

    Engine::CanvasGroup* Group = nullptr;
    Engine::RectTransform* Holder = nullptr;
    Engine::Image* Picture = nullptr;
    Engine::Animation* Animator = nullptr;
};

TEST_F(CursorCanvasTests, EachTypeLoadsItsPicturePair)
{
    struct Case
    {
        CursorType Type;
        const char* Default;
        const char* Pressed;
    };
    // The ".2" ending does not mark the pressed picture by rule: Cursor_6 and Cursor_7 show it by
    // default and drop it when pressed. The pairs have to be listed and can't be derived from the
    // name.
    const std::vector<Case> cases = {
        {CursorType::Default, "cursors/hand_outline", "cursors/hand_outline_pressed"},
        {CursorType::Cursor_1, "cursors/cursor1", "cursors/cursor1.2"},
        {CursorType::Cursor_5, "cursors/cursor5", "cursors/cursor5.2"},
        {CursorType::Cursor_6, "cursors/cursor6.2", "cursors/cursor6"},
        {CursorType::Cursor_7, "cursors/cursor7.2", "cursors/cursor7"},
        {CursorType::Cursor_8, "cursors/cursor8", "cursors/cursor8.2"},
        {CursorType::Cursor_9, "cursors/finger_tutorial_01", "cursors/finger_tutorial_02"},
        {CursorType::Cursor_10, "cursors/hand_icon", "cursors/hand_icon_push"},
    };
    CursorCanvas& cursor = MakeCursor(CursorType::Default);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Default);
        cursor.SetCursorType(c.Type);
        // No frame is stepped in this loop, so SetCursor is called directly to load the pictures
        // of the new type.
        cursor.SetCursor();
        EXPECT_EQ(cursor.CurrentCursorType(), c.Type);
        ASSERT_TRUE(cursor.DefaultCursorSprite() && cursor.PressedCursorSprite());
        EXPECT_EQ(cursor.DefaultCursorSprite()->Name, c.Default);
        EXPECT_EQ(cursor.PressedCursorSprite()->Name, c.Pressed);
        EXPECT_EQ(Shown(), c.Default);
        EXPECT_TRUE(Engine::PainterRegistry::Contains(cursor.PressedCursorSprite()->Painter));
    }
    // The value 11 has no row in the table. The sprites of the last case, Cursor_10, must stay as
    // they were.
    cursor.SetCursorType(static_cast<CursorType>(11));
    cursor.SetCursor();
    EXPECT_EQ(cursor.DefaultCursorSprite()->Name, "cursors/hand_icon") << "a type outside the table loads nothing";
}

TEST_F(CursorCanvasTests, StartsHiddenAndTheSecondaryButtonTogglesIt)
{
    CursorCanvas& cursor = MakeCursor(CursorType::Cursor_2);
    // The first frame hides the cursor by setting the group's alpha to 0. The picture is loaded
    // all the same, ready for when it is shown.
    StepFrames(1);
    EXPECT_TRUE(cursor.Hidden());
    EXPECT_FLOAT_EQ(Group->Alpha(), 0.0f);
    EXPECT_EQ(Shown(), "cursors/cursor2");
    RightClick({10.0f, 10.0f});
    EXPECT_FALSE(cursor.Hidden());
    EXPECT_FLOAT_EQ(Group->Alpha(), 1.0f);
    RightClick({10.0f, 10.0f});
    EXPECT_FLOAT_EQ(Group->Alpha(), 0.0f);
}

TEST_F(CursorCanvasTests, PressesSwapThePictureAndPlayTheClickWhenAsked)
{
    for (bool showClicks : {true, false})
    {
        SCOPED_TRACE(showClicks ? "clicks shown" : "clicks off");
        CursorCanvas& cursor = MakeCursor(CursorType::Cursor_6, showClicks);
        StepFrames(1);
        // The animation is shared by both passes. A click still playing from the first would look
        // like one in the second, where none is expected.
        Animator->Stop();
        // Cursor_6 is one of the turned-round pairs: the press shows the name without ".2".
        Driver->Press({300.0f, 400.0f});
        EXPECT_EQ(Shown(), "cursors/cursor6");
        EXPECT_EQ(Animator->IsPlaying(CursorCanvas::kClickedState), showClicks);
        Driver->Release({300.0f, 400.0f});
        EXPECT_EQ(Shown(), "cursors/cursor6.2");
        // Removed at once, because a cursor left on the canvas would answer the next pass's press
        // too.
        Engine::Object::DestroyImmediate(&cursor);
    }
}

TEST_F(CursorCanvasTests, PictureFollowsThePointerWithinTheScreen)
{
    struct Case
    {
        float Clamp;
        Engine::Vector2 Pointer;
        Engine::Vector2 Expected;
    };
    // The pointer is multiplied by Clamp and then limited to the 1080 by 1920 screen. For 3.0, x =
    // 1200 becomes 3600 and is cut to 1080; limiting first would give 3240. For 0.5, (200, 100)
    // becomes (100, 50).
    const std::vector<Case> cases = {
        {1.0f, {300.0f, 500.0f}, {300.0f, 500.0f}}, {1.0f, {-50.0f, 2500.0f}, {0.0f, 1920.0f}},
        {3.0f, {1200.0f, -10.0f}, {1080.0f, 0.0f}}, {0.5f, {200.0f, 100.0f}, {100.0f, 50.0f}},
        {0.0f, {200.0f, 100.0f}, {0.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.Clamp);
        // Puts the holder back, so a position left by the pass before can't satisfy this one.
        Holder->SetPosition({0.0f, 0.0f, 0.0f});
        CursorCanvas& cursor = MakeCursor(CursorType::Default, true, c.Clamp);
        cursor.SetCursorSize(1.5f);
        Driver->MoveTo(c.Pointer);
        EXPECT_FLOAT_EQ(Holder->Position().x, c.Expected.x);
        EXPECT_FLOAT_EQ(Holder->Position().y, c.Expected.y);
        EXPECT_FLOAT_EQ(Holder->LocalScale().x, 1.5f);
        Engine::Object::DestroyImmediate(&cursor);
    }
}

TEST_F(CursorCanvasTests, ChangingTheTypeWhileRunningReloadsThePictures)
{
    CursorCanvas& cursor = MakeCursor(CursorType::Default);
    // Lets the cursor load its first pair, so that the change below happens to a running cursor.
    StepFrames(1);
    cursor.SetCursorType(CursorType::Cursor_6);
    // One frame is enough for the new type to be noticed, with no call to SetCursor.
    StepFrames(1);
    EXPECT_EQ(cursor.CurrentCursorType(), CursorType::Cursor_6);
    EXPECT_EQ(Shown(), "cursors/cursor6.2");
    // The pressed picture must come from the new pair as well, not just the one on show.
    Driver->Press({10.0f, 10.0f});
    EXPECT_EQ(Shown(), "cursors/cursor6");
}
} // namespace
