/*
 * Drives a scroll view with simulated pointer input and reads the result from the content's
 * anchored position. MakeView has to run first in each test, as it builds the scene and sets the
 * content pointer that Y() reads. Content of 1200 in a viewport of 400 leaves 800 to scroll, with
 * Y at 0 on the top end and 800 on the bottom end.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Ui/ScrollView.h"

namespace
{
using Engine::RectTransform;
using Engine::ScrollView;
using Engine::Vector2;

// A view that ignores drags that start while it is locked, as a snapping menu does.
class LockableScroll : public ScrollView
{
public:
    void OnBeginDrag(Engine::PointerEventData& eventData) override
    {
        // Counted before the lock is checked, so a test can tell a refused drag from one that did
        // not arrive.
        ++Begins;
        if (!Locked)
        {
            // Skipping the base call is what refuses the drag: the moves that follow then leave
            // the content where it is.
            ScrollView::OnBeginDrag(eventData);
        }
    }
    bool Locked = false;
    int Begins = 0;
};

class ScrollViewTests : public Testing::UiFixture
{
protected:
    template <class TView = ScrollView> TView& MakeView()
    {
        auto& viewport = MakeImage("Viewport", nullptr, {}, {400, 400});
        auto& view = viewport.GetGameObject().AddComponent<TView>();
        Content = &MakeRect("Content", &viewport.GetTransform(), {}, {400, 1200});
        // Anchors and pivot on the top centre make the anchored y equal to the distance scrolled
        // from the top.
        Content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        Content->SetPivot({0.5f, 1.0f});
        Content->SetAnchoredPosition({0, 0});
        view.SetContent(Content);
        view.SetHorizontal(false);
        return view;
    }
    float Y() const { return Content->AnchoredPosition().y; }

    // Null until MakeView has run; Y() dereferences it unchecked.
    RectTransform* Content = nullptr;
    static constexpr Vector2 kCentre{540.0f, 960.0f};
};

TEST_F(ScrollViewTests, DragMovesTheContentWithThePointerOnEnabledAxes)
{
    auto& view = MakeView();
    view.SetInertia(false);
    Driver->Press(kCentre);
    Driver->MoveTo({560, 1010});
    EXPECT_TRUE(view.IsDragging());
    EXPECT_FLOAT_EQ(Y(), 50.0f) << "follows from the press, threshold included";
    Driver->MoveTo({600, 1160});
    EXPECT_FLOAT_EQ(Y(), 200.0f);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().x, 0.0f);
    Driver->Release({600, 1160});
    EXPECT_FALSE(view.IsDragging());
    StepFrames(10);
    EXPECT_FLOAT_EQ(Y(), 200.0f) << "no inertia";
    // 200 of the 800 are scrolled, and 1 stands for the top, so the value is 1 - 200 / 800 = 0.75.
    EXPECT_NEAR(view.NormalizedPosition().y, 0.75f, 1e-4f);
}

TEST_F(ScrollViewTests, InertiaGlidesAndSlowsDownUntilStopped)
{
    auto& view = MakeView();
    Driver->Press(kCentre);
    // Several moves, rather than one jump, give the view a pointer speed to carry on with after
    // the release.
    for (int i = 1; i <= 4; ++i)
    {
        Driver->MoveTo({540, 960 + 40.0f * static_cast<float>(i)});
    }
    Driver->Release({540, 1120});
    float released = Y();
    EXPECT_GT(view.Velocity().y, 0.0f);
    StepFrames(1);
    float first = Y() - released;
    StepFrames(1);
    // The distance covered in the second frame alone, which must be shorter than the first.
    float second = Y() - released - first;
    EXPECT_GT(first, 0.0f);
    EXPECT_GT(second, 0.0f);
    EXPECT_LT(second, first);

    view.StopMovement();
    float stopped = Y();
    StepFrames(5);
    EXPECT_FLOAT_EQ(Y(), stopped);
    EXPECT_EQ(view.Velocity(), Vector2::Zero());
}

TEST_F(ScrollViewTests, ElasticContentSpringsBackAndClampedContentStops)
{
    auto& view = MakeView();
    Driver->Press(kCentre);
    Driver->MoveTo({540, 860});
    Driver->MoveTo({540, 760});
    EXPECT_LT(Y(), 0.0f) << "pulled past the top";
    // The pointer went down by 200, so content that followed it fully would be at -200.
    EXPECT_GT(Y(), -200.0f) << "rubber band";
    Driver->Release({540, 760});
    StepFrames(90);
    EXPECT_NEAR(Y(), 0.0f, 0.01f);

    view.SetMovementType(Engine::ScrollMovementType::Clamped);
    Driver->Drag(kCentre, {540, 560}, 4);
    EXPECT_NEAR(Y(), 0.0f, 0.01f);
    // The pointer travels 1000 upwards, but clamped content stops at 1200 - 400 = 800.
    Driver->Drag(kCentre, {540, 1960}, 4);
    StepFrames(30);
    EXPECT_FLOAT_EQ(Y(), 800.0f) << "the bottom end shows";
}

TEST_F(ScrollViewTests, NormalizedPositionPlacesTheContent)
{
    auto& view = MakeView();
    int changes = 0;
    view.OnValueChanged.Add([&](Vector2) { ++changes; });
    view.SetNormalizedPosition({0, 0.0f});
    EXPECT_FLOAT_EQ(Y(), 800.0f);
    view.SetNormalizedPosition({0, 1.0f});
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    view.SetNormalizedPosition({0, 0.5f});
    EXPECT_FLOAT_EQ(Y(), 400.0f);
    EXPECT_EQ(changes, 3);
}

TEST_F(ScrollViewTests, ADerivedViewCanRefuseDrags)
{
    auto& view = MakeView<LockableScroll>();
    view.Locked = true;
    Driver->Drag(kCentre, {540, 1160}, 4);
    EXPECT_EQ(view.Begins, 1);
    EXPECT_FLOAT_EQ(Y(), 0.0f);
    view.Locked = false;
    // Without inertia the content rests exactly where the 200 unit drag left it.
    view.SetInertia(false);
    Driver->Drag(kCentre, {540, 1160}, 4);
    EXPECT_FLOAT_EQ(Y(), 200.0f);
}
} // namespace
