/*
 * Checks that the units and talents screens inside the real menu scene are filled from the game's
 * tables, and that buying a unit upgrade works from the first tap to the new level. The first test
 * compares the built cells with the table entries. The second acts as a player would: it goes to
 * the units panel, opens a card and presses the upgrade button, after the saved resources have
 * been topped up to cover the price.
 */
#include <gtest/gtest.h>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/UnitCards.h"
#include "Meta/TalentsMeta.h"
#include "Meta/UnitsMeta.h"
#include "Support/Game/MainMenuFixture.h"
#include "Ui/Menu/TalentsScreen/MenuTalentCell.h"
#include "Ui/Menu/TalentsScreen/TalentsScreen.h"
#include "Ui/Menu/UnitsScreen/MenuUnitsCell.h"
#include "Ui/Menu/UnitsScreen/UnitOpenedView.h"
#include "Ui/Menu/UnitsScreen/UnitUpgradePopup.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "engine/DI/Container.h"

namespace
{
class MenuScreensInMenuTests : public Testing::MainMenuFixture
{
};

TEST_F(MenuScreensInMenuTests, TheMenuSceneBuildsTheUnitsAndTalentsScreensFromTheTables)
{
    ASSERT_TRUE(OpenMenu());
    auto* units = Runtime->FindFirstObjectOfType<Ui::Menu::UnitsScreen>();
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->GetMenuPanelId(), Ui::Menu::MenuPanelId::Units);
    const auto table = Engine::DI::Container::Project().Resolve<Meta::UnitsMeta>();
    // Asserted before the loop, which reads both lists by the same index. Cell i has to belong to
    // table entry i.
    ASSERT_EQ(units->Cells().size(), table->PlayerUnits().size());
    for (size_t i = 0; i < units->Cells().size(); ++i)
    {
        EXPECT_EQ(units->Cells()[i]->Opened()->GetGameObject().ActiveSelf(), table->PlayerUnits()[i].IsUnlocked)
            << table->PlayerUnits()[i].Id;
    }
    auto* talents = Runtime->FindFirstObjectOfType<Ui::Menu::TalentsScreen>();
    ASSERT_NE(talents, nullptr);
    EXPECT_EQ(talents->GetMenuPanelId(), Ui::Menu::MenuPanelId::Talents);
    // One card per table talent, plus the popup's card once the popup exists (not yet).
    EXPECT_EQ(talents->GetGameObject().GetComponentsInChildren<Ui::Menu::MenuTalentCell>(true).size(),
              Engine::DI::Container::Project().Resolve<Meta::TalentsMeta>()->Talents().size());
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}

// A player taps the first unit's card on the units panel: the upgrade popup opens, and its upgrade button buys the
// next level with the saved cards and "hard".
TEST_F(MenuScreensInMenuTests, TappingAnUnlockedUnitsCardOpensItsUpgradePopupWhoseButtonBuysTheLevel)
{
    ASSERT_TRUE(OpenMenu());
    ASSERT_TRUE(Driver->Click("UnitsButton"));
    // Gives the glide to the units panel time to finish, so the card is at rest when its screen
    // position is taken.
    StepFrames(60);
    auto* units = Runtime->FindFirstObjectOfType<Ui::Menu::UnitsScreen>();
    ASSERT_NE(units, nullptr);
    ASSERT_FALSE(units->Cells().empty());
    auto& opened = units->Cells().front()->Opened()->GetGameObject();
    const auto unit = Units->GetUnit(Engine::DI::Container::Project().Resolve<Meta::UnitsMeta>()->PlayerUnits()[0].Id);
    // The first row holds the price of going from level 1 to level 2.
    const auto& row =
        Engine::DI::Container::Project().Resolve<Meta::UnitsMeta>()->GetPlayerUnit(unit->Id()).MetasByLevel().front();
    auto collect =
        Economy->Collect(row.UpgradePrice(), "Test", nullptr, false, Hollin::Economy::ResourceAddMode::Default);
    // The purchase reads the saved amounts, so the collect has to be complete before the popup is
    // used.
    ASSERT_TRUE(StepUntil([&] { return collect.IsCompleted(); }));

    // Clicked by position, since each unit has a card of its own and a name would not tell which
    // one is meant.
    Driver->ClickAt(Testing::UiDriver::ScreenCenter(dynamic_cast<Engine::RectTransform&>(opened.GetTransform())));
    StepFrames(30);
    auto* popup = Runtime->FindFirstObjectOfType<Ui::Menu::UnitUpgradePopup>();
    ASSERT_NE(popup, nullptr) << "the tap opened nothing";
    ASSERT_TRUE(popup->GetGameObject().ActiveInHierarchy());
    ASSERT_TRUE(Driver->Click("ButtonUpgrade"));
    StepFrames(10);
    // The unit starts at level 1, so level 2 means the button bought exactly one upgrade.
    EXPECT_EQ(unit->Level(), 2);
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}
} // namespace
