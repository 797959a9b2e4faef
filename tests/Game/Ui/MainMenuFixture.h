#pragma once

#include <memory>
#include <string>

#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Meta/BaseStats.h"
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
        Content::RegisterMainMenuScene(Engine::SceneRegistry::Global());
        Content::RegisterPopupManagerTemplate();
        auto& project = Engine::DI::Container::Project();
        project.Bind<Hollin::Ui::PopupMangerRegistry>().NonLazy();
        BindMenuEconomy(project, ReadTable(Meta::MetaAssetKeys::CurrencyConfig, &Meta::MetaJson::ReadCurrencyConfig));
        if (!project.HasBinding<Hollin::AssetLoading::IAssetProvider>())
        {
            project.Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
                std::make_shared<Hollin::AssetLoading::AssetProvider>());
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
        Engine::GameObject::Create("EventSystem", Runtime->PersistentScene()).AddComponent<Engine::EventSystem>();
        Driver = std::make_unique<UiDriver>(*Runtime);
    }

    void TearDown() override
    {
        Driver.reset();
        LevelFlowFixture::TearDown();
        Engine::Resources::Clear();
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
