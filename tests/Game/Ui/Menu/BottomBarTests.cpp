/*
 * Checks the menu's bottom bar against the real menu scene: which button is marked, which look it
 * shows and which panel is selected. Each test opens the menu through Open, which fills Menu and
 * Bar for the helpers, then acts by tap, swipe or direct scroll. Marks and Look read two separate
 * things, the selection flag and the visible child objects, because a locked button can be marked
 * without looking selected. The unlock level has to be set before Open, since the menu reads it
 * while it is being built.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Support/Game/MainMenuFixture.h"
#include "Ui/Menu/BottomPanel/BottomPanelButtonController.h"

namespace
{
using Ui::Menu::BottomPanelButton;
using Ui::Menu::MenuPanelId;

class BottomBarTests : public Testing::MainMenuFixture
{
protected:
    void Open()
    {
        ASSERT_TRUE(OpenMenu());
        Menu = Scroll();
        Bar = Runtime->FindFirstObjectOfType<Ui::Menu::BottomPanelButtonController>();
        ASSERT_NE(Bar, nullptr);
    }
    // Dereferences the lookup directly, so Open must have run and the id must belong to a button
    // of the bar.
    [[nodiscard]] BottomPanelButton& Button(MenuPanelId id) const { return *Bar->GetButton(id); }
    // Which buttons carry the mark, left to right.
    [[nodiscard]] std::vector<bool> Marks() const
    {
        std::vector<bool> marks;
        for (auto id : {MenuPanelId::Units, MenuPanelId::Gameplay, MenuPanelId::Talents})
        {
            marks.push_back(Button(id).IsSelected());
        }
        return marks;
    }
    // The look shown: "selected", "unselected" or "locked".
    [[nodiscard]] static std::string Look(const BottomPanelButton& button)
    {
        // Looks through the direct children and takes the first one with the name. A missing child
        // counts as not shown.
        auto shown = [&](const char* name)
        {
            auto& transform = button.GetTransform();
            for (size_t i = 0; i < transform.ChildCount(); ++i)
            {
                auto& child = transform.GetChild(i).GetGameObject();
                if (child.Name() == name)
                {
                    return child.ActiveSelf();
                }
            }
            return false;
        };
        // The names of the visible looks are joined, so two looks shown at once give
        // "selectedunselected" and none gives an empty text. Either one fails the comparison with
        // a single look.
        std::string look;
        look += shown("Selected") ? "selected" : "";
        look += shown("Unselected") ? "unselected" : "";
        look += shown("Closed") ? "locked" : "";
        return look;
    }
    [[nodiscard]] MenuPanelId SelectedPanel() const
    {
        for (auto* panel : Menu->GetAllPanels())
        {
            if (panel->IsSelected())
            {
                return panel->GetMenuPanelId();
            }
        }
        // Gameplay is also the answer when no panel reports itself selected.
        return MenuPanelId::Gameplay;
    }

    Ui::Menu::MainScreenScroll* Menu = nullptr;
    Ui::Menu::BottomPanelButtonController* Bar = nullptr;
};

TEST_F(BottomBarTests, TapsGlideToTheirPanelAndMarkTheirButtonAtOnce)
{
    TalentsLevelUnlock = 1;
    Open();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Look(Button(MenuPanelId::Gameplay)), "selected");
    EXPECT_EQ(Look(Button(MenuPanelId::Units)), "unselected");
    EXPECT_EQ(Look(Button(MenuPanelId::Talents)), "unselected") << "an unlock level of 1 never locks";

    struct Case
    {
        const char* button;
        MenuPanelId panel;
        std::vector<bool> marks;
    };
    // The cases run on one open menu, each starting where the last one ended. The second
    // UnitsButton entry taps the button of the panel already shown, which must change nothing.
    const Case cases[] = {
        {"UnitsButton", MenuPanelId::Units, {true, false, false}},
        {"UnitsButton", MenuPanelId::Units, {true, false, false}},
        {"TalentsButton", MenuPanelId::Talents, {false, false, true}},
        {"PlayButton", MenuPanelId::Gameplay, {false, true, false}},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(Driver->Click(c.button)) << c.button;
        // Checked before any further frame is stepped, and again once the glide is over, so the
        // mark may neither lag behind nor jump back.
        EXPECT_EQ(Marks(), c.marks) << c.button << ": marked at once";
        EXPECT_EQ(SelectedPanel(), c.panel) << c.button;
        ASSERT_TRUE(StepUntil([&] { return !Menu->IsScrolling(); })) << c.button;
        EXPECT_EQ(SelectedPanel(), c.panel) << c.button;
        EXPECT_EQ(Marks(), c.marks) << c.button;
    }
}

TEST_F(BottomBarTests, ASwipeMovesTheMarkWhenItsGlideStarts)
{
    Open();
    const auto from = Testing::UiDriver::ScreenCenter(static_cast<Engine::RectTransform&>(Menu->GetTransform()));
    // Dragging to the right pulls in the panel on the left of Gameplay, which is Units.
    Driver->Drag(from, from + Engine::Vector2(700.0f, 0.0f), 6);
    EXPECT_TRUE(Menu->IsScrolling());
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
}

TEST_F(BottomBarTests, TheTalentsButtonStaysLockedUntilTheUnlockLevelIsReached)
{
    TalentsLevelUnlock = 3;
    Open();
    auto& talents = Button(MenuPanelId::Talents);
    EXPECT_TRUE(talents.IsLocked());
    EXPECT_EQ(Look(talents), "locked");

    ASSERT_TRUE(Driver->Click("TalentsButton"));
    StepFrames(2);
    EXPECT_FALSE(Menu->IsScrolling()) << "a locked button does nothing";
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));

    // The panel itself stays reachable by swiping; its button is marked but keeps the locked look.
    Menu->ScrollToPanel(MenuPanelId::Talents);
    EXPECT_TRUE(talents.IsSelected());
    EXPECT_EQ(Look(talents), "locked");

    // With an unlock level of 3, moving to level 2 keeps the lock and moving to level 3 opens it.
    Progress->Completed = {1};
    Progress->MoveToLevelNumber(2);
    EXPECT_TRUE(talents.IsLocked()) << "level 2 reached";
    Progress->Completed = {1, 2};
    Progress->MoveToLevelNumber(3);
    EXPECT_FALSE(talents.IsLocked());
    // The button was marked while it was locked, so the unlock must bring out the selected look
    // without another tap.
    EXPECT_EQ(Look(talents), "selected");
}
} // namespace
