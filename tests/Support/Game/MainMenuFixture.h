#pragma once

#include <memory>
#include <string>

#include "Support/Game/LevelFlowFixture.h"
#include "Support/UiDriver.h"

namespace Meta
{
class LevelConfig;
}

namespace Ui::Menu
{
class MainScreenScroll;
}

namespace Testing
{
// The level-flow project container plus what the menu scene needs (popup registry, asset provider, an event
// system), with the "MainMenu" scene registered and a pointer driver.
class MainMenuFixture : public LevelFlowFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A one-wave level on an arena whose first enemy has a skin, paying soft coins for a win.
    static std::shared_ptr<Meta::LevelConfig> MenuLevel(int number, std::string arena, int winCoins);

    // Enters the menu and steps until its enter has completed (loading screen hidden).
    bool OpenMenu();

    [[nodiscard]] Ui::Menu::MainScreenScroll* Scroll() const;

    std::unique_ptr<UiDriver> Driver;
    int TalentsLevelUnlock = 3;
};
} // namespace Testing
