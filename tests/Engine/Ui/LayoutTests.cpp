/*
 * Checks where layout groups put their children, how fitters size a rect to its content, and when
 * a change triggers a new layout. Some tests force an update and read the result at once; others
 * only step frames, which proves that the change itself marked the layout as stale. Positions are
 * compared through a helper that measures from the group's top-left corner with y downwards.
 * Unless a test replaces the text measurer, a character is half the font size wide, so 20 px text
 * takes 10 px per character.
 */
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Ui/ContentSizeFitter.h"
#include "engine/Ui/GridLayoutGroup.h"
#include "engine/Ui/HorizontalLayoutGroup.h"
#include "engine/Ui/IRectSizeChangedHandler.h"
#include "engine/Ui/ITextMeasurer.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/LayoutRebuilder.h"
#include "engine/Ui/Text.h"
#include "engine/Ui/TextMetrics.h"
#include "engine/Ui/VerticalLayoutGroup.h"

namespace
{
using Engine::RectTransform;
using Engine::Vector2;

// Counts size notifications, so a test can tell one real change from repeated or needless ones.
class SizeProbe : public Engine::Component, public Engine::IRectSizeChangedHandler
{
public:
    void OnRectTransformDimensionsChange() override { ++Calls; }
    int Calls = 0;
};

// A column that counts how often it arranges its children.
class CountingColumn : public Engine::VerticalLayoutGroup
{
public:
    // Counts first, then delegates; without the base call the children would not be placed and the
    // position checks would fail.
    void ArrangeChildren() override
    {
        ++Arranged;
        VerticalLayoutGroup::ArrangeChildren();
    }
    int Arranged = 0;
};

// Builds a new sprite with nothing but a size, which is what an image reports as its preferred
// size in these tests.
Engine::SpritePtr SpriteOf(Vector2 size)
{
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->Size = size;
    return sprite;
}

struct LayoutChangeCase
{
    // Becomes part of the test name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* Name;
    // Receives the images in creation order. The expected tops use that same order, even when the
    // change reorders the siblings.
    std::function<void(std::vector<Engine::Image*>&)> Change;
    // The images' top edges below the column's top afterwards.
    std::vector<float> Tops;
};

class LayoutTests : public Testing::UiFixture
{
protected:
    // The child's top-left corner and size relative to the group's top-left corner, y downwards.
    static Engine::Rect Slot(const RectTransform& group, const RectTransform& child)
    {
        // Corner 1 is the top left. World y points up, so the subtraction below is turned round to
        // count downwards. Offsets come from world corners but sizes from the rect itself, so the
        // two share a unit only while the canvas scale is 1.
        Vector2 origin(group.WorldCorners()[1]);
        Vector2 topLeft(child.WorldCorners()[1]);
        return {topLeft.x - origin.x, origin.y - topLeft.y, child.Width(), child.Height()};
    }
    std::vector<RectTransform*> MakeChildren(RectTransform& parent, int count, Vector2 size = {100, 50})
    {
        std::vector<RectTransform*> children;
        for (int i = 0; i < count; ++i)
        {
            children.push_back(&MakeRect("Item" + std::to_string(i), &parent, {}, size));
        }
        return children;
    }
};

TEST_F(LayoutTests, HorizontalRowKeepsChildSizesAndAligns)
{
    auto& row = MakeRect("Row", nullptr, {}, {500, 100});
    auto& group = row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    // Left, right, top, bottom.
    group.SetPadding({10, 20, 5, 5});
    group.SetSpacing(5);
    auto children = MakeChildren(row, 3);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Slot(row, *children[0]), Engine::Rect(10, 5, 100, 50));
    // Two children and two gaps come before it: 10 + 2 * (100 + 5) = 220.
    EXPECT_EQ(Slot(row, *children[2]), Engine::Rect(220, 5, 100, 50));

    // Centred: 470 inner width holds 310 of content, 80 either side; 90 inner height holds 50.
    group.SetChildAlignment(Engine::TextAlignment::Center);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Slot(row, *children[0]), Engine::Rect(90, 25, 100, 50));
    // Preferred size counts content and padding, not the row's own size: 310 + 10 + 20 wide and 50
    // + 5 + 5 high.
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 340.0f);
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 60.0f);
}

TEST_F(LayoutTests, ControlledChildrenTakeTheirPreferredSizeOrShareTheSpace)
{
    auto& row = MakeRect("Row", nullptr, {}, {400, 100});
    auto& group = row.GetGameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    // With control on, the group sets the children's sizes itself, so the 100x50 given at creation
    // no longer matters.
    group.SetChildControlWidth(true);
    group.SetChildControlHeight(true);
    auto children = MakeChildren(row, 2);
    children[0]->GetGameObject().AddComponent<Engine::LayoutElement>().SetPreferredWidth(120);
    auto& label = children[1]->GetGameObject().AddComponent<Engine::Text>();
    label.SetFontSize(20);
    label.SetText("abcdef");
    Engine::Canvas::ForceUpdateCanvases();
    // The layout element states a width but no height, so the controlled height falls to 0.
    EXPECT_EQ(Slot(row, *children[0]), Engine::Rect(0, 0, 120, 0));
    // Six characters at 10 px give 60, and one line at font size 20 is 24 high.
    EXPECT_EQ(Slot(row, *children[1]), Engine::Rect(120, 0, 60, 24));

    group.SetChildForceExpandWidth(true);
    group.SetChildForceExpandHeight(true);
    Engine::Canvas::ForceUpdateCanvases();
    // The children prefer 120 + 60 = 180 of the 400, and the 220 left over is split evenly: 120 +
    // 110 = 230 and 60 + 110 = 170. In height both stretch to the row's 100.
    EXPECT_EQ(Slot(row, *children[0]), Engine::Rect(0, 0, 230, 100));
    EXPECT_EQ(Slot(row, *children[1]), Engine::Rect(230, 0, 170, 100));
}

TEST_F(LayoutTests, VerticalListFitsItsContentAndSkipsInactiveOrIgnoredChildren)
{
    auto& content = MakeRect("Content", nullptr, {}, {300, 10});
    content.SetPivot({0.5f, 1.0f});
    auto& group = content.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    group.SetSpacing(10);
    group.SetPadding({0, 0, 20, 20});
    auto& fitter = content.GetGameObject().AddComponent<Engine::ContentSizeFitter>();
    fitter.SetVerticalFit(Engine::FitMode::PreferredSize);
    auto children = MakeChildren(content, 3, {300, 100});
    Engine::Canvas::ForceUpdateCanvases();
    // Three items, two gaps and the padding: 300 + 20 + 40. The fitter replaces the initial height
    // of 10.
    EXPECT_FLOAT_EQ(content.Height(), 360.0f);
    EXPECT_EQ(Slot(content, *children[2]), Engine::Rect(0, 240, 300, 100));

    children[1]->GetGameObject().SetActive(false);
    Engine::Canvas::ForceUpdateCanvases();
    // The hidden child gives up its gap as well as its height: 200 + 10 + 40 = 250.
    EXPECT_FLOAT_EQ(content.Height(), 250.0f);
    EXPECT_EQ(Slot(content, *children[2]), Engine::Rect(0, 130, 300, 100));

    // The ignored child leaves and a late one joins, so the height stays at 250 while the third
    // child moves up to the first slot, right below the padding.
    children[0]->GetGameObject().AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    MakeRect("Late", &content, {}, {300, 100});
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(content.Height(), 250.0f);
    EXPECT_EQ(Slot(content, *children[2]), Engine::Rect(0, 20, 300, 100));
}

TEST_F(LayoutTests, SiblingOrderChangesLandByTheEndOfTheFrame)
{
    auto& column = MakeRect("Column", nullptr, {}, {100, 300});
    column.GetGameObject().AddComponent<Engine::VerticalLayoutGroup>();
    auto children = MakeChildren(column, 3, {100, 100});
    StepFrames(1);
    // No update is forced here, so the reorder alone has to request a new layout.
    children[2]->SetAsFirstSibling();
    StepFrames(1);
    EXPECT_EQ(Slot(column, *children[2]).y, 0.0f);
    EXPECT_EQ(Slot(column, *children[0]).y, 100.0f);
}

TEST_F(LayoutTests, GridFillsRowsByColumnCount)
{
    auto& grid = MakeRect("Grid", nullptr, {}, {400, 400});
    auto& group = grid.GetGameObject().AddComponent<Engine::GridLayoutGroup>();
    // The cell size overrides the 100x50 the children were created with.
    group.SetCellSize({100, 80});
    group.SetSpacing({10, 20});
    group.SetPadding({5, 5, 5, 5});
    auto children = MakeChildren(grid, 7);

    // Flexible: (390 + 10) / 110 gives 3 columns.
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(group.ColumnCount(7), 3);
    EXPECT_EQ(group.RowCount(7), 3);
    // Index 4 is row 1, column 1: x = 5 + 110 and y = 5 + 100.
    EXPECT_EQ(Slot(grid, *children[4]), Engine::Rect(115, 105, 100, 80));
    EXPECT_EQ(Slot(grid, *children[6]), Engine::Rect(5, 205, 100, 80));
    // Three rows of 80, two gaps of 20 and 10 of padding.
    EXPECT_FLOAT_EQ(group.PreferredHeight(), 290.0f);

    group.SetConstraint(Engine::GridConstraint::FixedColumnCount);
    group.SetConstraintCount(2);
    group.SetStartAxisVertical(false);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(Slot(grid, *children[3]), Engine::Rect(115, 105, 100, 80));
    // Two fixed columns: 2 * 100 + 10 + 10 of padding, whatever the grid's actual width.
    EXPECT_FLOAT_EQ(group.PreferredWidth(), 220.0f);

    group.SetConstraint(Engine::GridConstraint::FixedRowCount);
    group.SetConstraintCount(2);
    // Filling now runs down each column first. Seven children in two rows need 4 columns, and
    // index 6 starts the last one at x = 5 + 3 * 110 = 335.
    group.SetStartAxisVertical(true);
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_EQ(group.ColumnCount(7), 4);
    EXPECT_EQ(Slot(grid, *children[3]), Engine::Rect(115, 105, 100, 80));
    EXPECT_EQ(Slot(grid, *children[6]), Engine::Rect(335, 5, 100, 80));
}

TEST_F(LayoutTests, AFittedLabelResizesWithItsTextAndNotifiesTheSizeChange)
{
    auto& bubble = MakeRect("Bubble", nullptr, {}, {10, 40});
    auto& label = bubble.GetGameObject().AddComponent<Engine::Text>();
    label.SetFontSize(20);
    auto& fitter = bubble.GetGameObject().AddComponent<Engine::ContentSizeFitter>();
    fitter.SetHorizontalFit(Engine::FitMode::PreferredSize);
    // Added before the text is set, so the probe sees the first fit from 10 to 50 px as one call.
    auto& probe = bubble.GetGameObject().AddComponent<SizeProbe>();
    label.SetText("Hello");
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(bubble.Width(), 50.0f);
    EXPECT_EQ(probe.Calls, 1);

    label.SetText("Hello there");
    Engine::Canvas::ForceUpdateCanvases();
    // Eleven characters, the space included, at 10 px each.
    EXPECT_FLOAT_EQ(bubble.Width(), 110.0f);
    EXPECT_EQ(probe.Calls, 2);

    // Setting the same text again must not change the size, so the count stays at 2 even after two
    // frames.
    label.SetText("Hello there");
    StepFrames(2);
    EXPECT_EQ(probe.Calls, 2) << "no change, no notification";
}
// A column of three 100x100 images whose heights the column takes from their sprites.
class ColumnChange : public LayoutTests, public ::testing::WithParamInterface<LayoutChangeCase>
{
};

TEST_P(ColumnChange, LandsByTheEndOfTheFrame)
{
    auto& column = MakeRect("Column", nullptr, {}, {100, 300});
    auto& group = column.GetGameObject().AddComponent<CountingColumn>();
    group.SetChildControlHeight(true);
    std::vector<Engine::Image*> images;
    for (int i = 0; i < 3; ++i)
    {
        images.push_back(&MakeImage("Item" + std::to_string(i), &column));
        images.back()->SetSprite(SpriteOf({100, 100}));
    }
    // Lets the initial layout settle, so that the single frame after the change has to carry the
    // whole update.
    StepFrames(2);
    GetParam().Change(images);
    StepFrames(1);
    std::vector<float> tops;
    for (auto* image : images)
    {
        tops.push_back(Slot(column, *image->GetRectTransform()).y);
    }
    EXPECT_EQ(tops, GetParam().Tops);
}

// The column owns its children's positions, so moving an item or changing its pivot is undone. A
// switched-off image keeps its slot at height 0, giving 0, 0, 100. A hidden item loses its slot:
// the third image moves up to 100, while the hidden one stays where it was, also at 100.
INSTANTIATE_TEST_SUITE_P(
    Changes, ColumnChange,
    ::testing::Values(
        LayoutChangeCase{
            "Reordered", [](auto& images) { images[2]->GetTransform().SetAsFirstSibling(); }, {100, 200, 0}},
        LayoutChangeCase{"MovedByCode",
                         [](auto& images) {
                             // A position far outside the column, so a missed layout pass would
                             // show clearly in the result.
                             images[1]->GetRectTransform()->SetAnchoredPosition({300, 300});
                         },
                         {0, 100, 200}},
        LayoutChangeCase{"NewPivot",
                         [](auto& images) {
                             images[1]->GetRectTransform()->SetPivot({0, 0});
                         },
                         {0, 100, 200}},
        LayoutChangeCase{"SpriteResized",
                         [](auto& images) {
                             images[0]->SetSprite(SpriteOf({100, 40}));
                         },
                         {0, 40, 140}},
        LayoutChangeCase{"ImageSwitchedOff", [](auto& images) { images[0]->SetEnabled(false); }, {0, 0, 100}},
        LayoutChangeCase{
            "ItemHidden", [](auto& images) { images[1]->GetGameObject().SetActive(false); }, {0, 100, 100}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LayoutTests, AnUnchangedTreeIsNotLaidOutAgain)
{
    auto& column = MakeRect("Column", nullptr, {}, {100, 300});
    auto& group = column.GetGameObject().AddComponent<CountingColumn>();
    group.SetChildControlHeight(true);
    auto& image = MakeImage("Item", &column);
    StepFrames(3);
    // The number of passes needed to settle is left open; only growth after this point matters.
    const int settled = group.Arranged;
    StepFrames(5);
    EXPECT_EQ(group.Arranged, settled) << "nothing changed";

    image.SetSprite(SpriteOf({100, 40}));
    StepFrames(1);
    // Asks for more passes but not for an exact number, so the test does not depend on how many
    // one change takes.
    EXPECT_GT(group.Arranged, settled);
    EXPECT_FLOAT_EQ(image.GetRectTransform()->Height(), 40.0f);
    StepFrames(2);
    const int again = group.Arranged;
    StepFrames(5);
    EXPECT_EQ(group.Arranged, again) << "settled again";
}

// Measures every character as wide as the font is high.
class SquareMeasurer : public Engine::ITextMeasurer
{
public:
    // Counts code points, not bytes, so a character stored in several UTF-8 bytes is measured
    // once.
    [[nodiscard]] float LineWidth(std::string_view utf8, float fontSize) const override
    {
        return static_cast<float>(Engine::TextMetrics::CodePointCount(utf8)) * fontSize;
    }
};

TEST_F(LayoutTests, ANewTextMeasurerRefitsEveryLabel)
{
    auto& bubble = MakeRect("Bubble", nullptr, {}, {10, 40});
    auto& label = bubble.GetGameObject().AddComponent<Engine::Text>();
    label.SetFontSize(20);
    label.SetText("Hello");
    bubble.GetGameObject().AddComponent<Engine::ContentSizeFitter>().SetHorizontalFit(Engine::FitMode::PreferredSize);
    StepFrames(2);
    EXPECT_FLOAT_EQ(bubble.Width(), 50.0f);

    // The label's text and font stay the same, so only the change of measurer can trigger the
    // refit: 5 * 20 = 100.
    Engine::TextMetrics::SetMeasurer(std::make_shared<SquareMeasurer>());
    StepFrames(1);
    EXPECT_FLOAT_EQ(bubble.Width(), 100.0f);
    // Null brings back the default measurer. The setting is static and would otherwise carry over
    // into later tests.
    Engine::TextMetrics::SetMeasurer(nullptr);
    StepFrames(1);
    EXPECT_FLOAT_EQ(bubble.Width(), 50.0f);
}

} // namespace
