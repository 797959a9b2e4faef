#pragma once

#include <memory>
#include <string>

#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Meta/BaseStats.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelWaveSettings.h"
#include "Meta/MetaJson.h"
#include "Support/Game/LevelFlowFixture.h"
#include "Support/Game/MenuEconomy.h"
#include "Support/UiDriver.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "engine/Assets/Resources.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/EventSystem.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PopupManagerTemplate.h"

namespace Testing
{
// The level-flow project container plus what the menu scene needs (popup registry, asset provider, an event
// system), with the "MainMenu" scene registered and a pointer driver.
class MainMenuFixture : public LevelFlowFixture
{
protected:
    void SetUp() override
    {
        LevelFlowFixture::SetUp();
        Progress->Levels = {MenuLevel(1, "grass", 10), MenuLevel(2, "desert", 20)};
        Content::RegisterMainMenuScene(Engine::SceneRegistry::Global());
        Content::RegisterPopupManagerTemplate();
        auto& project = Engine::DI::Container::Project();
        if (!project.HasBinding<Hollin::Ui::PopupMangerRegistry>())
        {
            project.Bind<Hollin::Ui::PopupMangerRegistry>().NonLazy();
        }
        BindMenuEconomy(project, ReadTable(Meta::MetaAssetKeys::CurrencyConfig, &Meta::MetaJson::ReadCurrencyConfig),
                        ReadTable(Meta::MetaAssetKeys::TalentsMeta, &Meta::MetaJson::ReadTalentsMeta));
        if (!project.HasBinding<Hollin::AssetLoading::IAssetProvider>())
        {
            project.Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
                std::make_shared<Hollin::AssetLoading::AssetProvider>(Engine::AssetCatalog::Global()));
        }
        // The table's values with the talents' unlock level of the test, made when the menu first needs it, so
        // a test may set the level before opening the menu.
        auto table = project.Resolve<Meta::BaseStats>();
        project.Unbind<Meta::BaseStats>();
        project.Bind<Meta::BaseStats>().FromMethod(
            [this, table](Engine::DI::Container&)
            {
                auto json = Meta::MetaJson::Write(*table);
                json["talents_level_unlock"] = TalentsLevelUnlock;
                return Meta::MetaJson::ReadBaseStats(json);
            });
        if (!project.HasBinding<Meta::ILevelsMeta>())
        {
            project.Bind<Meta::ILevelsMeta>().FromInstance(std::shared_ptr<Meta::ILevelsMeta>(
                ReadTable(Meta::MetaAssetKeys::LevelsMeta, &Meta::MetaJson::ReadLevelsMeta)));
        }
        Engine::GameObject::Create("EventSystem", Runtime->PersistentScene()).AddComponent<Engine::EventSystem>();
        Driver = std::make_unique<UiDriver>(*Runtime);
    }

    void TearDown() override
    {
        Driver.reset();
        LevelFlowFixture::TearDown();
        Engine::Resources::Clear();
    }

    // A one-wave level on an arena whose first enemy has a skin, paying soft coins for a win.
    static std::shared_ptr<Meta::LevelConfig> MenuLevel(int number, std::string arena, int winCoins)
    {
        auto wave = std::make_shared<Meta::LevelWaveSettings>();
        wave->SetNumber(1);
        wave->SetEnemies({Meta::EnemyData("bombardier-1", 1)});
        Hollin::Economy::ProductList win{std::make_shared<Hollin::Economy::EconomyCurrency>("soft", winCoins)};
        return std::make_shared<Meta::LevelConfig>(std::move(arena), Meta::LevelBaseSettings(number, 10),
                                                   Meta::LevelGridSettings(), Meta::LevelGearSettings(),
                                                   Meta::WaveList{wave}, Meta::WinLoseRewards(win, {}));
    }

    // Enters the menu and steps until its enter has completed (loading screen hidden).
    bool OpenMenu()
    {
        auto enter = Machine->Enter<Ui::Menu::MainMenuRootState>();
        return StepUntil([&] { return enter.IsCompleted(); }, 300);
    }

    [[nodiscard]] Ui::Menu::MainScreenScroll* Scroll() const
    {
        return Runtime->FindFirstObjectOfType<Ui::Menu::MainScreenScroll>();
    }

    std::unique_ptr<UiDriver> Driver;
    int TalentsLevelUnlock = 3;
};
} // namespace Testing
