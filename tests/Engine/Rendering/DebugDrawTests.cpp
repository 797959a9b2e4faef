/*
 * Checks how debug lines get from DebugDraw into a finished frame and when they leave it. A test
 * queues lines, Frame builds a render list through FrameBuilder, and Lines picks out the items
 * whose source is DebugDraw. Time moves only through StepFrames, so a test decides exactly when a
 * line's duration runs out. The camera made in SetUp supplies the projection, the culling mask and
 * the viewport that the tests vary.
 */
#include "engine/Rendering/DebugDraw.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/DebugDrawFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/FrameBuilder.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace
{
using namespace Engine;

class DebugDrawTests : public Testing::DebugDrawFixture
{
protected:
    void SetUp() override
    {
        DebugDrawFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be tested
        // here before objects are created.
        if (IsSkipped())
        {
            return;
        }
        auto& cameraObject = GameObject::Create("Camera");
        // The camera sits ten units in front of the z = 0 plane on which the tests draw their
        // world lines.
        cameraObject.GetTransform().SetPosition({0, 0, -10});
        Main = &cameraObject.AddComponent<Camera>();
    }
    // The returned pointers refer into the given list, so the list must outlive them. Calls on a
    // temporary Frame() may only ask whether the result is empty.
    [[nodiscard]] std::vector<const RenderItem*> Lines(const RenderList& list) const
    {
        std::vector<const RenderItem*> lines;
        for (const auto& item : list.Items())
        {
            if (item.Source == "DebugDraw")
            {
                lines.push_back(&item);
            }
        }
        return lines;
    }
    // A 100 pixel picture at 100 pixels per unit gives a one-unit square at the origin, so the
    // frame has a world item to compare the lines with.
    static void MakeWorldSprite()
    {
        auto& sprite = GameObject::Create("World").AddComponent<SpriteRenderer>();
        auto picture = std::make_shared<Sprite>();
        picture->Name = "W";
        picture->Size = {100, 100};
        picture->PixelsPerUnit = 100;
        sprite.SetSprite(picture);
    }
    [[nodiscard]] RenderList Frame() const
    {
        RenderList list;
        Color clear;
        FrameBuilder::Build(*Runtime, list, clear);
        return list;
    }

    // Not owned here; it stays null when the fixture skips.
    Camera* Main = nullptr;
};

TEST_F(DebugDrawTests, LinesAreDrawnOverTheFrameForTheirTimeOnly)
{
    MakeWorldSprite();

    DebugDraw::DrawLine({-1, 0, 0}, {1, 0, 0}, Color::Red());
    DebugDraw::DrawLine({0, -1, 0}, {0, 1, 0}, Color::Green(), 0.5f);
    RenderList first = Frame();
    ASSERT_EQ(Lines(first).size(), 2u);
    EXPECT_EQ(first.Items().back().Source, "DebugDraw") << "over everything else";
    EXPECT_EQ(first.Items().front().Source, "World");
    EXPECT_EQ(Lines(first)[0]->Kind, RenderItemKind::Fill);
    EXPECT_EQ(Lines(first)[0]->Tint, Color::Red());
    // The red line runs across the screen centre, a few pixels thick.
    const Vector3 left = Main->WorldToScreenPoint({-1, 0, 0});
    const auto& corners = Lines(first)[0]->Quads[0].Corners;
    // Corner 0 shares the x of the projected start point, and corners 0 and 3 lie on opposite long
    // sides, so their y distance is the thickness of 3 pixels.
    EXPECT_NEAR(corners[0].x, left.x, 1e-3f);
    EXPECT_NEAR(std::abs(corners[0].y - corners[3].y), 3.0f, 1e-3f);

    StepFrames(1, 0.25f);
    const RenderList second = Frame();
    ASSERT_EQ(Lines(second).size(), 1u) << "a line without a duration shows in one frame";
    EXPECT_EQ(Lines(second)[0]->Tint, Color::Green());
    // With the earlier step this makes 0.75 seconds, past the green line's 0.5.
    StepFrames(2, 0.25f);
    EXPECT_TRUE(Lines(Frame()).empty()) << "half a second later the timed one is gone";
}

TEST_F(DebugDrawTests, NothingIsKeptOrDrawnWhileSwitchedOff)
{
    DebugDraw::SetEnabled(false);
    // A ten-second duration would keep this line alive after switching back on, so an empty frame
    // proves it was dropped on arrival.
    DebugDraw::DrawLine({-1, 0, 0}, {1, 0, 0}, Color::Red(), 10.0f);
    EXPECT_TRUE(DebugDraw::Lines().empty());
    DebugDraw::SetEnabled(true);
    EXPECT_TRUE(Lines(Frame()).empty());
}

TEST_F(DebugDrawTests, WorldLinesFollowTheCamerasThatSeeTheirLayerAndScreenLinesDrawOnce)
{
    // The mask admits layer 0 alone: the red line passes and the blue one on layer 5 does not. The
    // screen line is given in pixels and is drawn despite the mask, with its x still 10.
    Main->SetCullingMask(1u << 0);
    DebugDraw::DrawLine({-1, 0, 0}, {1, 0, 0}, Color::Red(), 0.0f, 0);
    DebugDraw::DrawLine({-1, 1, 0}, {1, 1, 0}, Color::Blue(), 0.0f, 5);
    DebugDraw::DrawScreenLine({10, 10, 0}, {200, 10, 0}, Color::White());
    const RenderList list = Frame();
    const auto lines = Lines(list);
    ASSERT_EQ(lines.size(), 2u) << "layer 5 is not seen";
    EXPECT_EQ(lines[0]->Tint, Color::Red());
    EXPECT_EQ(lines[1]->Tint, Color::White());
    EXPECT_NEAR(lines[1]->Quads[0].Corners[0].x, 10.0f, 1e-3f);
}

TEST_F(DebugDrawTests, ACameraWithAViewportDrawsOnlyInsideIt)
{
    Main->SetViewportRect({0.0f, 0.0f, 1.0f, 0.5f});
    MakeWorldSprite();
    DebugDraw::DrawLine({-1, 0, 0}, {1, 0, 0}, Color::Red());

    const RenderList list = Frame();
    ASSERT_EQ(list.Size(), 2u);
    for (const auto& item : list.Items())
    {
        ASSERT_TRUE(item.Clipped) << item.Source;
        ASSERT_EQ(item.ClipRects.size(), 1u) << item.Source;
        EXPECT_EQ(item.ClipRects[0], Main->PixelRect()) << item.Source;
    }

    // A viewport covering the full screen removes the clipping altogether instead of adding a
    // screen-sized clip rectangle.
    Main->SetViewportRect({0.0f, 0.0f, 1.0f, 1.0f});
    const RenderList full = Frame();
    for (const auto& item : full.Items())
    {
        EXPECT_FALSE(item.Clipped) << "a full-screen camera cuts nothing: " << item.Source;
    }
}
} // namespace
