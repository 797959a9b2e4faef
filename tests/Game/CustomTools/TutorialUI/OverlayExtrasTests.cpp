/*
 * Covers the overlay's helpers around the finger and holes: the line pointer, the object copier,
 * the message popup and the canvas sorting. Most cases take the tools from the loaded overlay and
 * look at the state they leave on scene objects, while the sorting case builds its own root canvas
 * and helper. Showing a tool changes objects, and hiding or clearing it has to put them back. The
 * message length rule is checked separately, without a scene.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "CustomTools/TutorialUI/LinePointer.h"
#include "CustomTools/TutorialUI/MatOffset.h"
#include "CustomTools/TutorialUI/MessagePopup.h"
#include "CustomTools/TutorialUI/MessageView.h"
#include "CustomTools/TutorialUI/ObjectCopier.h"
#include "CustomTools/TutorialUI/UiSortingHelper.h"
#include "Hollin/Utils/LinePath/LinePath.h"
#include "Meta/TutorialStepMeta.h"
#include "OverlayFixture.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/UiLineRenderer.h"
#include "engine/Ui/UiMaterial.h"

namespace
{
using CustomTools::TutorialUI::MessageView;

using OverlayExtrasTests = Testing::OverlayFixture;

TEST_F(OverlayExtrasTests, HideAllHidesTheToolsNoTutorialShowsAndClosesThePopupOnce)
{
    int closed = 0;
    // The subscription comes before HideAll, so it counts what that call raises. No message is
    // shown in this case, yet Closed still fires, and just once.
    Overlay->GetMessagePopup()->Closed.Add([&closed] { ++closed; });
    Overlay->GetLinePointer()->Show({-200.0f, 0.0f}, {200.0f, 0.0f});
    Overlay->HideAll();
    EXPECT_FALSE(Overlay->GetObjectCopier()->GetGameObject().ActiveSelf());
    EXPECT_EQ(Overlay->GetObjectCopier()->CopiesCount(), 0u);
    EXPECT_FALSE(Overlay->GetLinePointer()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Overlay->GetMessagePopup()->GetGameObject().ActiveSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Overlay->GetUiSortingHelper().Count(), 0u);
}

TEST_F(OverlayExtrasTests, SortingLiftsObjectsOneOrderAboveTheRootAndPutsBackWhatItChanged)
{
    auto& rootCanvas = Engine::GameObject::Create("Root", *CanvasRect).AddComponent<Engine::Canvas>();
    // The root's order is the base for the lifted objects: with 10 here, the first object added
    // gets 11 and the second 12.
    rootCanvas.SetSortingOrder(10);
    CustomTools::TutorialUI::UiSortingHelper sorting(&rootCanvas);
    auto& plain = Engine::GameObject::Create("Plain", *CanvasRect);
    auto& withCanvas = Engine::GameObject::Create("WithCanvas", *CanvasRect);
    // This object brings its own canvas, so the helper has to reuse it and remember its order of 3
    // and its override flag, rather than add one.
    auto& own = withCanvas.AddComponent<Engine::Canvas>();
    own.SetSortingOrder(3);

    sorting.Add(plain);
    sorting.Add(withCanvas);
    ASSERT_NE(plain.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_EQ(plain.GetComponent<Engine::Canvas>()->SortingOrder(), 11);
    EXPECT_TRUE(own.OverrideSorting());
    EXPECT_EQ(own.SortingOrder(), 12);

    // Clearing undoes each object in its own way: the canvas that was added to the plain object is
    // removed, while the existing one stays and gets its old values back.
    sorting.Clear();
    EXPECT_EQ(plain.GetComponent<Engine::Canvas>(), nullptr);
    EXPECT_FALSE(own.OverrideSorting());
    EXPECT_EQ(own.SortingOrder(), 3);
}

struct LengthCase
{
    const char* Message;
    bool Long;
};

class MessageLengthTests : public ::testing::TestWithParam<LengthCase>
{
};

// The limit is exclusive: 50 units are still short and 51 are long.
TEST_P(MessageLengthTests, AMessageIsLongPastFiftyUtf16Units)
{
    EXPECT_EQ(MessageView::IsLong(GetParam().Message), GetParam().Long);
}

// The first two cases sit on either side of the limit. The emoji case tells units from bytes: its
// 25 characters take 100 bytes in UTF-8 but 50 units in UTF-16, so it must stay short.
INSTANTIATE_TEST_SUITE_P(
    Lengths, MessageLengthTests,
    ::testing::Values(LengthCase{"12345678901234567890123456789012345678901234567890", false},
                      LengthCase{"123456789012345678901234567890123456789012345678901", true},
                      // 25 characters outside the basic plane are 50 units; one accented letter is one unit.
                      LengthCase{"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                                 "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                                 "\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
                                 "\U0001F600",
                                 false},
                      LengthCase{"\u00e9123456789012345678901234567890123456789012345678901", true}));

TEST_F(OverlayExtrasTests, TheLinePointerTilesItsTextureByItsLength)
{
    auto& pointer = *Overlay->GetLinePointer();
    pointer.Show({-300.0f, 0.0f}, {300.0f, 0.0f});
    StepFrames(1);
    const float length = pointer.Spline()->CalculateLength();
    // Makes sure the spline was really laid out, because a zero length would make the tiling check
    // below meaningless.
    ASSERT_GT(length, 500.0f);
    auto* offset = pointer.GetComponent<CustomTools::TutorialUI::MatOffset>();
    ASSERT_NE(offset, nullptr);
    // One tile covers about 40 units, rounded to a whole count: a length of 600 would give 15
    // tiles.
    EXPECT_EQ(offset->Material()->MainTextureScale().x, std::nearbyint(length / 40.0f));
    EXPECT_NE(offset->Material()->MainTextureOffset().x, 0.0f) << "the texture scrolls";
}

TEST_F(OverlayExtrasTests, TheMessagePopupTakesTheLayoutOfTheStepsPositionAndClosesOnOk)
{
    auto& popup = *Overlay->GetMessagePopup();
    Meta::TutorialStepMeta top(1, "Hello", "Top", "talking");
    // The result stays pending until the popup closes, so it is kept and checked after the click
    // on the button.
    auto closed = popup.ShowMessageAsync(top, true);
    EXPECT_TRUE(popup.GetGameObject().ActiveSelf());
    auto* panel = Driver->FindUi("Panel");
    ASSERT_NE(panel, nullptr);
    // The position name of the step, here Top, selects the layout, which puts the panel at a
    // height of 600.
    EXPECT_EQ(dynamic_cast<Engine::RectTransform&>(panel->GetTransform()).AnchoredPosition().y, 600.0f);
    EXPECT_EQ(panel->GetComponentInChildren<Engine::Text>()->GetText(), "Hello");

    // Moving the label lasts for the current message only. Closing the popup must restore its
    // place, 305 above the root.
    popup.SetContinueLabelPos({0.0f, -100.0f});
    StepFrames(1);
    ASSERT_TRUE(Driver->Click("ButtonOk"));
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_FALSE(popup.GetGameObject().ActiveSelf());
    EXPECT_EQ(popup.LabelContinuePos().y, Overlay->Root().Position().y + 305.0f) << "the label is back in place";

    Meta::TutorialStepMeta nowhere(2, "Lost", "Nowhere", "talking");
    // A position name without a layout throws instead of falling back to a default.
    EXPECT_THROW(popup.ShowMessage(nowhere, false), std::out_of_range);
}
} // namespace
