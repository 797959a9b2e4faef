/*
 * Checks how a canvas turns the screen size into a scale, fills a camera's view, orders its
 * graphics and lets groups dim or block them. The tests build small trees under the fixture's root
 * canvas and compare computed values, not pixels. Most read the result straight after the setters;
 * only the resize test steps a frame first. World corners are read by index, 0 being the bottom
 * left and 2 the top right.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Input/Screen.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace
{
using Engine::Canvas;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

class CanvasTests : public Testing::UiFixture
{
protected:
    // Reduces the draw list to object names, first drawn to last, so a failed comparison prints
    // readable text.
    static std::vector<std::string> DrawOrderNames()
    {
        std::vector<std::string> names;
        for (auto* graphic : Canvas::GraphicsInDrawOrder())
        {
            names.push_back(graphic->GetGameObject().Name());
        }
        return names;
    }
};

struct ScaleCase
{
    int Width;
    int Height;
    // 0 takes the width ratio alone and 1 the height ratio alone; values between blend the two.
    float Match;
    float Expected;
};

// WithParamInterface adds the parameter to an existing fixture; TestWithParam would bring in a
// second testing::Test base.
class CanvasScale : public CanvasTests, public ::testing::WithParamInterface<ScaleCase>
{
};

TEST_P(CanvasScale, BlendsTheWidthAndHeightRatios)
{
    const auto& c = GetParam();
    Engine::Screen::SetSize(c.Width, c.Height);
    RootCanvas->SetMatchWidthOrHeight(c.Match);
    EXPECT_NEAR(RootCanvas->ScaleFactor(), c.Expected, 1e-5f);
    // The rect is measured in canvas units, so size times scale gives pixels: at scale 0.5 a 540
    // px wide screen is 1080 units wide.
    EXPECT_NEAR(CanvasRect->Width() * c.Expected, static_cast<float>(c.Width), 1e-3f);
    EXPECT_NEAR(CanvasRect->Height() * c.Expected, static_cast<float>(c.Height), 1e-3f);
    auto corners = CanvasRect->WorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(corners[2].x, static_cast<float>(c.Width), 1e-3f);
    EXPECT_NEAR(corners[2].y, static_cast<float>(c.Height), 1e-3f);
}

// The blend is geometric. On 1080x1080 the width ratio is 1 and the height ratio 0.5625, so a
// match of 0.5 gives sqrt(1 * 0.5625) = 0.75, where a plain average would give 0.78125.
INSTANTIATE_TEST_SUITE_P(Cases, CanvasScale,
                         ::testing::Values(ScaleCase{1080, 1920, 0.5f, 1.0f}, ScaleCase{540, 960, 0.5f, 0.5f},
                                           ScaleCase{540, 960, 0.0f, 0.5f}, ScaleCase{1080, 1080, 0.0f, 1.0f},
                                           ScaleCase{1080, 1080, 1.0f, 0.5625f}, ScaleCase{1080, 1080, 0.5f, 0.75f}));

TEST_F(CanvasTests, ScreenResizeReachesStretchedChildrenOnRefresh)
{
    auto& fill = MakeRect("Fill");
    // Corner-to-corner anchors with no size delta make the child exactly as large as its parent,
    // so its corners show whether the new size came through.
    fill.SetAnchors({0, 0}, {1, 1});
    fill.SetSizeDelta({0, 0});
    Engine::Screen::SetSize(540, 1200);
    StepFrames(1);
    // 540 / 1080 = 0.5 and 1200 / 1920 = 0.625, blended evenly to about 0.559.
    EXPECT_NEAR(RootCanvas->ScaleFactor(), std::sqrt(0.5f * 0.625f), 1e-5f);
    auto corners = fill.WorldCorners();
    EXPECT_NEAR(corners[2].x, 540.0f, 1e-3f);
    EXPECT_NEAR(corners[2].y, 1200.0f, 1e-3f);
}

TEST_F(CanvasTests, CameraCanvasFillsTheCameraView)
{
    auto& eye = Engine::GameObject::Create("UiCamera");
    eye.GetTransform().SetPosition({3, 4, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.SetOrthographicSize(8.0f);
    RootCanvas->SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    RootCanvas->SetPlaneDistance(7.0f);
    RootCanvas->SetWorldCamera(&camera);

    EXPECT_EQ(RootCanvas->EventCamera(), &camera);
    auto corners = CanvasRect->WorldCorners();
    // The plane lies 7 in front of a camera at z = -10, hence -3.
    EXPECT_NEAR(corners[0].z, -3.0f, 1e-4f);
    // Projecting the corners back through the camera must give the screen's corners, which tests
    // size and position together.
    Vector3 bottomLeft = camera.WorldToScreenPoint(corners[0]);
    Vector3 topRight = camera.WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(bottomLeft.x, 0.0f, 1e-2f);
    EXPECT_NEAR(bottomLeft.y, 0.0f, 1e-2f);
    EXPECT_NEAR(topRight.x, 1080.0f, 1e-2f);
    EXPECT_NEAR(topRight.y, 1920.0f, 1e-2f);
}

TEST_F(CanvasTests, DrawOrderIsCanvasOrderThenHierarchy)
{
    auto& a = MakeImage("A");
    MakeImage("A1", &a.GetTransform());
    MakeImage("B");
    auto& hidden = MakeImage("Hidden");
    hidden.GetGameObject().SetActive(false);
    auto& disabled = MakeImage("Disabled");
    disabled.SetEnabled(false);

    // Nested under the root canvas, yet drawn after B: with the override on, its own order of 5
    // decides, not its place in the hierarchy.
    auto& popupObject = Engine::GameObject::CreateWith<RectTransform>("PopupCanvas", CanvasRect);
    auto& popup = popupObject.AddComponent<Canvas>();
    popup.SetOverrideSorting(true);
    popup.SetSortingOrder(5);
    MakeImage("PopupImage", &popupObject.GetTransform());

    auto& backObject = Engine::GameObject::CreateWith<RectTransform>("BackCanvas");
    backObject.AddComponent<Canvas>().SetSortingOrder(-1);
    MakeImage("Back", &backObject.GetTransform());

    EXPECT_EQ(DrawOrderNames(), (std::vector<std::string>{"Back", "A", "A1", "B", "PopupImage"}));

    // A1 is a child of A and moves along with it; the popup stays last because sibling order
    // counts only within a canvas.
    a.GetTransform().SetAsLastSibling();
    EXPECT_EQ(DrawOrderNames(), (std::vector<std::string>{"Back", "B", "A", "A1", "PopupImage"}));
}

TEST_F(CanvasTests, CanvasGroupsMultiplyAlphaAndGateRaycasts)
{
    auto& panel = MakeRect("Panel");
    auto& outer = panel.GetGameObject().AddComponent<Engine::CanvasGroup>();
    outer.SetAlpha(0.5f);
    auto& inner = MakeRect("Inner", &panel);
    auto& group = inner.GetGameObject().AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.5f);
    auto& image = inner.GetGameObject().AddComponent<Engine::Image>();
    image.SetColor({1, 1, 1, 0.8f});

    // Both groups and the image's own alpha multiply: 0.5 * 0.5 * 0.8 = 0.2.
    EXPECT_FLOAT_EQ(image.DrawColor().a, 0.2f);
    EXPECT_TRUE(image.IsRaycastable());

    outer.SetBlocksRaycasts(false);
    EXPECT_FALSE(image.IsRaycastable());
    // Ignoring the parents drops the outer group from raycasts and alpha alike, leaving 0.5 * 0.8
    // = 0.4.
    group.SetIgnoreParentGroups(true);
    EXPECT_TRUE(image.IsRaycastable());
    EXPECT_FLOAT_EQ(image.DrawColor().a, 0.4f);

    outer.SetInteractable(false);
    EXPECT_TRUE(Engine::CanvasGroup::GroupsAllowInteraction(inner.GetGameObject()));
    group.SetIgnoreParentGroups(false);
    EXPECT_FALSE(Engine::CanvasGroup::GroupsAllowInteraction(inner.GetGameObject()));
    // Alpha is gathered from the object upwards, so the inner group below the panel does not
    // count.
    EXPECT_FLOAT_EQ(Engine::CanvasGroup::GroupAlpha(panel.GetGameObject()), 0.5f);
}
} // namespace
