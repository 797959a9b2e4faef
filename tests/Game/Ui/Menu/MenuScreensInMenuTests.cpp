#include <gtest/gtest.h>

#include "Game/Ui/MainMenuFixture.h"
#include "Meta/UnitsMeta.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "engine/DI/Container.h"

namespace
{
class MenuScreensInMenuTests : public Testing::MainMenuFixture
{
};

TEST_F(MenuScreensInMenuTests, TheMenuSceneBuildsTheUnitsScreenFromTheTable)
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
    EXPECT_EQ(Log->Count(Engine::LogLevel::Error), 0u);
}
} // namespace
