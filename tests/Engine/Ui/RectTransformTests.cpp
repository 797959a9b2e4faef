/*
 * Builds small trees of rects under the fixture's canvas, sets anchors, pivot, size and anchored
 * position, and checks the resulting corners and sizes by exact arithmetic. One parameterised test
 * covers the basic placement formula on a single rect. The others cover what happens over time:
 * parents resizing, reparenting, attaching a detached tree, and rereading a rect after something
 * above it changed. Expected numbers assume a 1080 x 1920 canvas, so a centred rect has its pivot
 * at (540, 960).
 */
#include <vector>

#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Ui/IRectSizeChangedHandler.h"
#include "engine/Ui/RectTransform.h"

namespace
{
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;

// Sits on the same object as a rect and counts the dimension callbacks, so a test can tell one
// notification from several or none.
class SizeProbe : public Engine::Component, public Engine::IRectSizeChangedHandler
{
public:
    void OnRectTransformDimensionsChange() override { ++Calls; }
    int Calls = 0;
};

class RectTransformTests : public Testing::UiFixture
{
};

struct PlacementCase
{
    // Becomes the suffix of the generated test name, so it must be unique within the suite and
    // hold only characters that gtest accepts there.
    const char* Name;
    Vector2 AnchorMin;
    Vector2 AnchorMax;
    Vector2 Pivot;
    Vector2 AnchoredPosition;
    Vector2 SizeDelta;
    // World bottom-left corner and size; the canvas spans 0..1080 x 0..1920 in screen pixels.
    Vector2 ExpectedMin;
    Vector2 ExpectedSize;
};

class RectPlacement : public RectTransformTests, public ::testing::WithParamInterface<PlacementCase>
{
};

TEST_P(RectPlacement, WorldCornersFollowAnchorsPivotAndSize)
{
    const auto& c = GetParam();
    auto& rect = MakeRect("Item");
    rect.SetAnchors(c.AnchorMin, c.AnchorMax);
    rect.SetPivot(c.Pivot);
    rect.SetSizeDelta(c.SizeDelta);
    rect.SetAnchoredPosition(c.AnchoredPosition);

    auto corners = rect.WorldCorners();
    // Corners run clockwise from the bottom left: 0 is bottom left, 1 top left, 2 top right.
    // Checking three of them fixes both the place and the extent.
    EXPECT_EQ(Vector2(corners[0]), c.ExpectedMin);
    EXPECT_EQ(Vector2(corners[2]), c.ExpectedMin + c.ExpectedSize);
    EXPECT_EQ(Vector2(corners[1]), Vector2(c.ExpectedMin.x, c.ExpectedMin.y + c.ExpectedSize.y));
    EXPECT_FLOAT_EQ(rect.Width(), c.ExpectedSize.x);
    EXPECT_FLOAT_EQ(rect.Height(), c.ExpectedSize.y);
    EXPECT_EQ(rect.AnchoredPosition(), c.AnchoredPosition);
}

// In TopRightCorner the anchor point is (1080, 1920). The offset (-10, -20) puts the pivot at
// (1070, 1900), and as the pivot is the rect's own top right, the minimum is (1070 - 100, 1900 -
// 50) = (970, 1850). With stretched anchors the size delta is added to the anchored span: 1080 -
// 40 = 1040 in StretchWithMargins.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectPlacement,
    ::testing::Values(
        PlacementCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {490, 935}, {100, 50}},
        PlacementCase{"Offset", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, -30}, {100, 50}, {510, 905}, {100, 50}},
        PlacementCase{"BottomLeftPivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
        PlacementCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {970, 1850}, {100, 50}},
        PlacementCase{"StretchAll", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
        PlacementCase{"StretchWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {20, 30}, {1040, 1860}},
        PlacementCase{"TopBar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720}, {1080, 200}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RectTransformTests, OffsetsSetTheCornersRelativeToTheAnchors)
{
    auto& rect = MakeRect("Panel");
    rect.SetAnchors({0, 0}, {1, 1});
    // Offsets are measured from the matching anchor corner, so negative maximum values move the
    // top right inwards: the width is 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 = 1860.
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.OffsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-30, -40));
    EXPECT_FLOAT_EQ(rect.Width(), 1040.0f);
    EXPECT_FLOAT_EQ(rect.Height(), 1860.0f);
    EXPECT_EQ(Vector2(rect.WorldCorners()[0]), Vector2(10, 20));

    // Axis 0 is horizontal. The anchors still span the whole canvas, so a width of 500 is stored
    // as a delta of 500 - 1080 = -580, while the vertical delta stays at -60.
    rect.SetSizeWithCurrentAnchors(0, 500.0f);
    EXPECT_FLOAT_EQ(rect.Width(), 500.0f);
    EXPECT_EQ(rect.SizeDelta(), Vector2(-580, -60));
}

TEST_F(RectTransformTests, ChangingThePivotKeepsTheAnchoredPosition)
{
    auto& rect = MakeRect("Item", nullptr, {0, 0}, {100, 100});
    // The anchored position locates the pivot, so moving the pivot to the bottom left shifts the
    // rect itself: its lower corner goes from (490, 910) to (540, 960).
    rect.SetPivot({0, 0});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(Vector2(rect.WorldCorners()[0]), Vector2(540, 960));
}

TEST_F(RectTransformTests, ChildrenFollowWhenTheParentRectChanges)
{
    auto& panel = MakeRect("Panel", nullptr, {0, 0}, {400, 400});
    auto& stretched = MakeRect("Fill", &panel);
    stretched.SetAnchors({0, 0}, {1, 1});
    stretched.SetSizeDelta({-20, -20});
    auto& corner = MakeRect("Corner", &panel, {}, {50, 50});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    corner.SetAnchoredPosition({0, 0});
    auto& grandchild = MakeRect("Inner", &stretched);
    grandchild.SetAnchors({0, 0}, {1, 1});
    grandchild.SetSizeDelta({0, 0});
    // The probe and the listener are attached after the layout is set up, so they count just the
    // changes that follow.
    auto& probe = stretched.GetGameObject().AddComponent<SizeProbe>();
    int raised = 0;
    stretched.SizeChanged.Add([&] { ++raised; });

    // One resize of the parent must reach the stretched child as a single notification, although
    // both of its axes change: 600 - 20 = 580 and 300 - 20 = 280.
    panel.SetSizeDelta({600, 300});

    EXPECT_FLOAT_EQ(stretched.Width(), 580.0f);
    EXPECT_FLOAT_EQ(stretched.Height(), 280.0f);
    EXPECT_FLOAT_EQ(grandchild.Width(), 580.0f);
    EXPECT_EQ(Vector2(corner.WorldCorners()[2]), Vector2(840, 1110)) << "stays in the top-right corner";
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(probe.Calls, 1);
    EXPECT_EQ(raised, 1);

    // The panel's centre moves to x = 640, so its lower left is (340, 810), and the fill's inset
    // of 10 on each side gives (350, 820).
    panel.SetAnchoredPosition({100, 0});
    EXPECT_EQ(probe.Calls, 1) << "moving is no size change";
    EXPECT_EQ(Vector2(stretched.WorldCorners()[0]), Vector2(350, 820));
}

TEST_F(RectTransformTests, ReparentingKeepsTheWorldPlaceOrTheLocalValues)
{
    auto& left = MakeRect("Left", nullptr, {-200, 0}, {200, 200});
    auto& right = MakeRect("Right", nullptr, {200, 0}, {200, 200});
    auto& item = MakeRect("Item", &left, {10, 10}, {20, 20});
    Vector3 world = item.Position();

    // Keeping the world place rewrites the anchored position. The item's pivot is at x = 540 - 200
    // + 10 = 350 and the new parent's centre at 740, hence 350 - 740 = -390.
    item.SetParent(&right, true);
    EXPECT_EQ(item.Position(), world);
    EXPECT_EQ(item.AnchoredPosition(), Vector2(-390, 10));

    // Without keeping the world place the local values win: -390 is carried over unchanged and the
    // item moves on screen instead.
    item.SetParent(&left, false);
    EXPECT_EQ(item.AnchoredPosition(), Vector2(-390, 10));
}

TEST_F(RectTransformTests, LocalCornersAreAroundThePivot)
{
    auto& rect = MakeRect("Item", nullptr, {}, {100, 40});
    // The pivot lies a quarter of the way along the top edge, so 25 of the 100 units are to its
    // left, 75 to its right, and all 40 of the height below it.
    rect.SetPivot({0.25f, 1.0f});
    auto corners = rect.LocalCorners();
    EXPECT_EQ(corners[0], Vector3(-25, -40, 0));
    EXPECT_EQ(corners[2], Vector3(75, 0, 0));
    EXPECT_EQ(rect.GetRect().Center(), Vector2(25, -20));
}
} // namespace

namespace
{
TEST_F(RectTransformTests, AnAttachedTemplateKeepsItsAnchoredPlace)
{
    // The row and its badge are laid out before any canvas is above them, so their anchored values
    // must survive the later attachment.
    auto parentObject = Engine::GameObject::CreateDetachedWith<RectTransform>("Row");
    auto& row = dynamic_cast<RectTransform&>(parentObject->GetTransform());
    row.SetSizeDelta({400, 200});
    auto& badge =
        dynamic_cast<RectTransform&>(Engine::GameObject::CreateWith<RectTransform>("Badge", &row).GetTransform());
    badge.SetAnchors({0, 1}, {0, 1});
    badge.SetPivot({0, 1});
    badge.SetSizeDelta({40, 40});
    badge.SetAnchoredPosition({10, -10});

    parentObject->SetParent(&CanvasRect->GetGameObject(), false);
    EXPECT_EQ(row.AnchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(10, -10));
    // The attached row is centred and 400 x 200, so its top left is (340, 1060); the badge's pivot
    // is 10 right of that and 10 below.
    EXPECT_EQ(Vector2(badge.WorldCorners()[1]), Vector2(350, 1050));

    auto& other = MakeRect("Other", nullptr, {200, 0}, {100, 100});
    badge.SetParent(&other, false);
    EXPECT_EQ(badge.AnchoredPosition(), Vector2(10, -10));
    EXPECT_EQ(Vector2(badge.WorldCorners()[1]), Vector2(700, 1000));
}
TEST_F(RectTransformTests, ARectReadBeforeFollowsEveryChangeAboveIt)
{
    auto& outer = MakeRect("Outer", nullptr, {}, {400, 400});
    auto& middle = MakeRect("Middle", &outer);
    middle.SetAnchors({0, 0}, {1, 1});
    middle.SetSizeDelta({0, 0});
    auto& inner = MakeRect("Inner", &middle);
    inner.SetAnchors({0, 0}, {0.5f, 1});
    inner.SetSizeDelta({0, 0});
    // Reading the rect first matters: a value remembered from this read would show up as stale in
    // the checks below. The rect is relative to its own pivot, so a centred 200 x 400 one starts
    // at (-100, -200).
    EXPECT_EQ(inner.GetRect(), Engine::Rect(-100, -200, 200, 400));

    outer.SetSizeDelta({600, 200});
    EXPECT_EQ(inner.GetRect(), Engine::Rect(-150, -100, 300, 200)) << "a grandparent resized";
    middle.SetPivot({0, 0});
    // Middle now covers half of the 600 wide outer rect, and inner half of that again, which gives
    // 150. Middle's new pivot does not affect inner's size.
    middle.SetAnchorMax({0.5f, 1});
    EXPECT_EQ(inner.GetRect(), Engine::Rect(-75, -100, 150, 200)) << "the parent re-anchored";
    inner.SetPivot({0, 0});
    EXPECT_EQ(inner.GetRect(), Engine::Rect(0, 0, 150, 200)) << "its own pivot";

    auto& other = MakeRect("Other", nullptr, {}, {100, 50});
    inner.GetGameObject().SetParent(&other.GetGameObject(), false);
    EXPECT_EQ(inner.GetRect(), Engine::Rect(0, 0, 50, 50)) << "another parent";
    // With no parent rect the anchors span nothing, so a zero size delta leaves a zero size.
    inner.GetGameObject().SetParent(static_cast<Engine::GameObject*>(nullptr), false);
    EXPECT_EQ(inner.GetRect(), Engine::Rect(0, 0, 0, 0)) << "no rect above: an empty parent rect";
}

} // namespace
