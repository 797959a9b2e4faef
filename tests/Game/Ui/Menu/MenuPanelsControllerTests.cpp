/*
 * Checks how the menu's panels are laid out in a row, and how the row changes when a locked panel
 * opens. The fixture builds a page, a content rectangle and three panels by hand, without the menu
 * scene, so positions can be worked out exactly. The test lays the row out with the left panel
 * locked, unlocks it, and compares widths, positions and the number of layout events.
 */
#include <gtest/gtest.h>

#include "Support/UiFixture.h"
#include "Ui/Menu/UiPanel/DebugMenuPanel.h"
#include "Ui/Menu/UiPanel/MenuPanelsController.h"

namespace
{
using Ui::Menu::MenuPanel;
using Ui::Menu::MenuPanelId;

class MenuPanelsControllerTests : public Testing::UiFixture
{
protected:
    template <class T> T& MakePanel(const char* name, MenuPanelId id)
    {
        auto& panel = MakeRect(name, Content).GetGameObject().AddComponent<T>();
        panel.SetMenuPanelId(id);
        return panel;
    }

    void SetUp() override
    {
        UiFixture::SetUp();
        Page = &MakeRect("Page", nullptr, {}, {1000.0f, 1800.0f});
        Content = &MakeRect("Content", Page, {}, {1000.0f, 1800.0f});
        Units = &MakePanel<Ui::Menu::DebugMenuPanel>("Units", MenuPanelId::Units);
        Gameplay = &MakePanel<MenuPanel>("Gameplay", MenuPanelId::Gameplay);
        Talents = &MakePanel<MenuPanel>("Talents", MenuPanelId::Talents);
    }

    Engine::RectTransform* Page = nullptr;
    Engine::RectTransform* Content = nullptr;
    Ui::Menu::DebugMenuPanel* Units = nullptr;
    MenuPanel* Gameplay = nullptr;
    MenuPanel* Talents = nullptr;
};

TEST_F(MenuPanelsControllerTests, ALockedPanelIsLeftOutUntilItsUnlockLaysThePanelsOutAgainInPlace)
{
    auto& controller = Page->GetGameObject().AddComponent<Ui::Menu::MenuPanelsController>();
    controller.Setup(Page, Content, 50.0f);
    // The order is the middle panel, then those to its left, then those to its right.
    controller.SetPanels(Gameplay, {Units}, {Talents});
    int layouts = 0;
    controller.OnPanelsPositionChanged.Add([&] { ++layouts; });
    Units->SetUnlocked(false);

    controller.SetPanelsOnCorrectPositions(false);
    EXPECT_EQ(controller.GetAllPanels().size(), 3u);
    EXPECT_EQ(controller.GetAvailablePanels().size(), 2u);
    EXPECT_EQ(controller.GetPanel(MenuPanelId::Units), nullptr);
    EXPECT_FALSE(Units->GetGameObject().ActiveSelf());
    // Two panels of 1000 and one gap of 50 make 2050. With the third panel it is 3 x 1000 + 2 x 50
    // = 3100.
    EXPECT_FLOAT_EQ(Content->Width(), 2050.0f);
    EXPECT_FLOAT_EQ(Talents->RectTransform().AnchoredPosition().x - Gameplay->RectTransform().AnchoredPosition().x,
                    1050.0f);
    // A panel's place on the page is the content's offset plus its own offset in the content. A
    // sum of 0 puts it in the centre.
    const float gameplayOnScreen = Content->AnchoredPosition().x + Gameplay->RectTransform().AnchoredPosition().x;
    EXPECT_FLOAT_EQ(gameplayOnScreen, 0.0f) << "the middle panel shows";

    Units->SetUnlocked(true);
    // The event starts the new layout. Units joins on the left and shifts the row, so the content
    // has to move by the opposite amount to keep Gameplay still.
    Units->Unlocked.Raise();
    EXPECT_TRUE(Units->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Content->Width(), 3100.0f);
    EXPECT_FLOAT_EQ(Content->AnchoredPosition().x + Gameplay->RectTransform().AnchoredPosition().x, gameplayOnScreen)
        << "what is on screen stays in place";
    EXPECT_EQ(layouts, 2);
    Units->Unlocked.Raise();
    EXPECT_EQ(layouts, 2) << "the unlock handler runs once";
}
} // namespace
