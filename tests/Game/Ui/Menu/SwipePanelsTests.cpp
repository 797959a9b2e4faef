/*
 * Plays pointer drags, flicks and direct scroll calls against the main menu's row of panels, then
 * checks which panel is selected, where the content rests and which events fired. The fixture
 * opens the menu and hooks the scroll's events into counters, which the tests read once the scroll
 * is still. A panel counts as shown when its own offset and the content's offset cancel out. A
 * case that reuses the menu has to settle it first, because position and counters carry over
 * inside a test.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/Game/MainMenuFixture.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/ScrollRect/ScrollRectNested.h"
#include "Ui/Menu/ScrollRect/ScrollRectParentExtensions.h"
#include "Ui/Menu/UiPanel/DebugMenuPanel.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace
{
using Engine::Vector2;
using Ui::Menu::MenuPanel;
using Ui::Menu::MenuPanelId;

class SwipePanelsTests : public Testing::MainMenuFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because OpenMenu and Scroll work on the world it prepares. A
        // failed ASSERT here also keeps the test body from running, so tests can use Menu without
        // a null check.
        MainMenuFixture::SetUp();
        ASSERT_TRUE(OpenMenu());
        Menu = Scroll();
        ASSERT_NE(Menu, nullptr);
        // Hooked up after the menu has opened, so selections made while opening are not recorded.
        Menu->PanelSelected.Add([this](Ui::Menu::BaseUiPanel& panel) { Selections.push_back(panel.Name()); });
        Menu->Swiped.Add([this] { ++Swipes; });
        Menu->ScrollEnded.Add([this] { ++Ends; });
    }

    [[nodiscard]] Vector2 Center() const
    {
        return Testing::UiDriver::ScreenCenter(static_cast<Engine::RectTransform&>(Menu->GetTransform()));
    }
    // Takes the first panel that reports itself selected, or null when none does.
    [[nodiscard]] MenuPanel* Selected() const
    {
        for (auto* panel : Menu->GetAllPanels())
        {
            if (panel->IsSelected())
            {
                return panel;
            }
        }
        return nullptr;
    }
    // The content sits where the panel shows in the view.
    [[nodiscard]] bool Shows(MenuPanelId id) const
    {
        // A panel at x = 1000 is in view when the content is at x = -1000: the sum is 0. The
        // tolerance is far below a unit, so a glide that stops merely near the panel does not
        // pass.
        auto* panel = Menu->GetPanel(id);
        return std::fabs(Menu->Content()->AnchoredPosition().x + panel->RectTransform().AnchoredPosition().x) < 1e-3f;
    }
    // Puts the menu on a known panel without a gesture. The counters are cleared after the forced
    // selection, so whatever it raised is not charged to the gesture that follows. The result is
    // read without stepping a frame, so the jump has to be immediate.
    bool SettleOn(MenuPanelId id)
    {
        Menu->ForceSelectPanel(id);
        Selections.clear();
        Swipes = 0;
        Ends = 0;
        return Shows(id);
    }
    // The limit of 300 makes a scroll that never settles fail the test instead of hanging it.
    bool StepUntilStill()
    {
        return StepUntil([this] { return !Menu->IsScrolling(); }, 300);
    }

    Ui::Menu::MainScreenScroll* Menu = nullptr;
    std::vector<std::string> Selections;
    int Swipes = 0;
    int Ends = 0;
};

TEST_F(SwipePanelsTests, TheMenuOpensOnTheGameplayPanelWithThePanelsOnePageApart)
{
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->GetMenuPanelId(), MenuPanelId::Gameplay);
    EXPECT_TRUE(Shows(MenuPanelId::Gameplay));
    const auto panels = Menu->GetAllPanels();
    // Fatal on a mismatch, because panels[1] is indexed further down.
    ASSERT_EQ(panels.size(), 3u);
    const float page = static_cast<Engine::RectTransform&>(Menu->GetTransform()).Width();
    for (size_t i = 0; i < panels.size(); ++i)
    {
        // The panel order must match the enum's values, since the index is cast straight to an id.
        EXPECT_EQ(panels[i]->GetMenuPanelId(), static_cast<MenuPanelId>(i));
        EXPECT_TRUE(panels[i]->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(panels[i]->RectTransform().Width(), page);
        if (i > 0)
        {
            EXPECT_FLOAT_EQ(panels[i]->RectTransform().AnchoredPosition().x -
                                panels[i - 1]->RectTransform().AnchoredPosition().x,
                            page);
        }
    }
    EXPECT_EQ(panels[1]->GetPanelState(), "Gameplay");
}

TEST_F(SwipePanelsTests, ADragEndsOnThePanelItChooses)
{
    struct Case
    {
        const char* name;
        MenuPanelId start;
        // Pointer movement in fractions of a page: the drag's steps, then the release (a release away from the
        // last step makes the last movement fast).
        float dragTo;
        float releaseAt;
        MenuPanelId expected;
        // Expected raises of Swiped. A slow drag gives 0 even when it changes the panel; a flick
        // gives 1 even at an edge where the panel stays.
        int swipes;
    };
    // On a page 1000 wide, -0.6 drags 600 to the left, past the middle, so distance alone picks
    // the next panel. The flick goes to 50 and is released at 150: far short of the middle, so
    // only the speed of that last movement of 100 can change the panel.
    const Case cases[] = {
        {"slow past the middle, left", MenuPanelId::Gameplay, -0.6f, -0.6f, MenuPanelId::Talents, 0},
        {"slow past the middle, right", MenuPanelId::Gameplay, 0.6f, 0.6f, MenuPanelId::Units, 0},
        {"slow, short of the middle", MenuPanelId::Gameplay, -0.3f, -0.3f, MenuPanelId::Gameplay, 0},
        {"fast short flick left", MenuPanelId::Gameplay, -0.05f, -0.15f, MenuPanelId::Talents, 1},
        {"fast short flick right", MenuPanelId::Gameplay, 0.05f, 0.15f, MenuPanelId::Units, 1},
        {"flick past the last panel", MenuPanelId::Talents, -0.05f, -0.15f, MenuPanelId::Talents, 1},
        {"flick before the first panel", MenuPanelId::Units, 0.05f, 0.15f, MenuPanelId::Units, 1},
    };
    const float page = static_cast<Engine::RectTransform&>(Menu->GetTransform()).Width();
    for (const auto& c : cases)
    {
        // The cases share one menu, so each starts by undoing the position and counts left by the
        // one before.
        ASSERT_TRUE(SettleOn(c.start)) << c.name;
        const Vector2 from = Center();
        // Exact float comparison works here: both fields are written from the same literal in the
        // slow cases.
        if (c.releaseAt == c.dragTo)
        {
            Driver->Drag(from, from + Vector2(c.dragTo * page, 0.0f), 6);
        }
        else
        {
            Driver->Press(from);
            Driver->MoveTo(from + Vector2(c.dragTo * page, 0.0f));
            Driver->Release(from + Vector2(c.releaseAt * page, 0.0f));
        }
        ASSERT_TRUE(StepUntilStill()) << c.name;
        EXPECT_EQ(Selected()->GetMenuPanelId(), c.expected) << c.name;
        EXPECT_TRUE(Shows(c.expected)) << c.name << ": the content lands exactly";
        EXPECT_EQ(Swipes, c.swipes) << c.name;
        // One end per gesture, including those that fall back to the panel they started on.
        EXPECT_EQ(Ends, 1) << c.name;
    }
}

TEST_F(SwipePanelsTests, AGlideSelectsAtItsStartAndEndsWithinFiveUnits)
{
    // Negative until the handler runs, so a ScrollEnded that never comes fails the
    // greater-than-zero check below.
    float distanceAtEnd = -1.0f;
    Menu->ScrollEnded.Add(
        [&]
        {
            auto* talents = Menu->GetPanel(MenuPanelId::Talents);
            distanceAtEnd =
                std::fabs(Menu->Content()->AnchoredPosition().x + talents->RectTransform().AnchoredPosition().x);
        });
    int started = 0;
    Menu->ScrollStarted.Add([&] { ++started; });

    Menu->ScrollToPanel(MenuPanelId::Talents);
    // No frame has been stepped yet, so the selection must come from the call itself and not from
    // arriving.
    EXPECT_EQ(Selected()->GetMenuPanelId(), MenuPanelId::Talents) << "selected before the glide ends";
    EXPECT_TRUE(Menu->IsScrolling());
    EXPECT_EQ(started, 1);
    ASSERT_TRUE(StepUntilStill());
    // ScrollEnded fires while the content is still a little short, by more than 0 and at most 5
    // units. The exact position checked next is reached only after that event.
    EXPECT_GT(distanceAtEnd, 0.0f);
    EXPECT_LE(distanceAtEnd, 5.0f);
    EXPECT_TRUE(Shows(MenuPanelId::Talents));
    EXPECT_EQ(Selections, (std::vector<std::string>{"Talents"}));
}

TEST_F(SwipePanelsTests, WithoutSwipesDragsDoNothingAndScrollsJump)
{
    Menu->SetSwipeAllowed(false);
    const Vector2 from = Center();
    // The nested list test below uses the same -700 of horizontal travel to reach Talents, so the
    // distance is enough and only the disabled swipe holds the menu in place.
    Driver->Drag(from, from + Vector2(-700.0f, 0.0f), 6);
    StepFrames(30);
    EXPECT_TRUE(Shows(MenuPanelId::Gameplay));

    Menu->ScrollToPanel(MenuPanelId::Units);
    // Checked without stepping frames: the scroll has already finished as a jump, yet it still
    // raises ScrollEnded once.
    EXPECT_FALSE(Menu->IsScrolling());
    EXPECT_TRUE(Shows(MenuPanelId::Units));
    EXPECT_EQ(Ends, 1);
}

TEST_F(SwipePanelsTests, ScrollingToAPanelThatIsNotThereChangesNothing)
{
    // Covers both ways to miss: a null panel, and a lookup by a panel type the menu does not hold.
    Ui::Menu::ScrollRectParentExtensions::ScrollToPanel(*Menu, nullptr);
    Ui::Menu::ScrollRectParentExtensions::ScrollToPanel<Ui::Menu::DebugMenuPanel>(*Menu);
    EXPECT_TRUE(Log->Contains(Engine::LogLevel::Error, "Failed To Scroll. Panel was null"));
    EXPECT_TRUE(Selections.empty());
    EXPECT_TRUE(Shows(MenuPanelId::Gameplay));
}

TEST_F(SwipePanelsTests, AVerticalListInAPanelScrollsAndHandsHorizontalSwipesToTheMenu)
{
    auto& gameplay = Menu->GetPanel(MenuPanelId::Gameplay)->GetTransform();
    auto& listObject = Engine::GameObject::CreateWith<Engine::RectTransform>("List", &gameplay);
    auto& list = static_cast<Engine::RectTransform&>(listObject.GetTransform());
    list.SetSizeDelta({800.0f, 800.0f});
    listObject.AddComponent<Engine::Image>();
    auto& listContentObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Items", &list);
    auto& listContent = static_cast<Engine::RectTransform&>(listContentObject.GetTransform());
    // Items are 3000 high in a list of 800, which leaves 2200 to scroll vertically.
    listContent.SetSizeDelta({800.0f, 3000.0f});
    auto& nested = listObject.AddComponent<Ui::Menu::ScrollRectNested>();
    nested.SetContent(&listContent);
    // With its own horizontal axis off, the list has no use for a sideways drag and can pass it on
    // to the menu.
    nested.SetHorizontal(false);
    StepFrames(1);
    ASSERT_EQ(nested.ParentScroll(), Menu);

    const Vector2 from = Center();
    Driver->Drag(from, from + Vector2(0.0f, 300.0f), 6);
    StepFrames(2);
    // A loose bound for a drag of 300: it proves the list followed without fixing the exact
    // distance.
    EXPECT_GT(listContent.AnchoredPosition().y, 100.0f) << "the list moved";
    EXPECT_TRUE(Shows(MenuPanelId::Gameplay));

    // The drag is slightly slanted, 40 up against 700 across, so the larger axis has to decide who
    // gets it.
    Driver->Drag(from, from + Vector2(-700.0f, 40.0f), 6);
    ASSERT_TRUE(StepUntilStill());
    EXPECT_EQ(Selected()->GetMenuPanelId(), MenuPanelId::Talents);
    // Handing over lasts for one drag. If it stayed on, the next vertical drag would go to the
    // menu instead of the list.
    EXPECT_FALSE(nested.RoutesToParent());
}
} // namespace
