#include <gtest/gtest.h>

#include "Game/Ui/MainMenuFixture.h"
#include "Meta/TalentsMeta.h"
#include "Meta/UnitsMeta.h"
#include "Ui/Menu/TalentsScreen/MenuTalentCell.h"
#include "Ui/Menu/TalentsScreen/TalentsScreen.h"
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
} // namespace
