#pragma once

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <fstream>

#include "Boot/ProjectContext.h"
#include "Core/Configs/CharacterSkinsConfig.h"
#include "Core/FlyingObject/GameplayRewardsViewConfig.h"
#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Core/LevelStarter/LevelStartersInstaller.h"
#include "Core/States/GameplayContextInstallState.h"
#include "Game/Hollin/Economy/EconomyTestWorld.h"
#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/AudioService/EmptyAudioSettings.h"
#include "Hollin/Economy/AnalyticsOnlyProductManager.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/ProductsService.h"
#include "Hollin/Economy/ResourceSorter.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Hollin/Vibrations/VibrationsInstaller.h"
#include "Meta/BalanceTables.h"
#include "Meta/MetaAssetKeys.h"
#include "Meta/MetaJson.h"
#include "Progress/ILevelsProgress.h"
#include "Progress/ITalentsProgress.h"
#include "Progress/UnitsProgress.h"
#include "Progress/Wallet.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/FakeTalentsProgress.h"
#include "Support/Game/IdleTutorialsService.h"
#include "Support/Game/RecordingAnalytics.h"
#include "Support/Game/RecordingLevelListeners.h"
#include "Support/Game/SilentAudioService.h"
#include "Support/Game/TestLevels.h"
#include "Support/RuntimeFixture.h"
#include "Ui/Configs/CurrenciesViewConfig.h"
#include "Ui/Configs/RewardViewsConfig.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Scene.h"
#include "engine/DI/Container.h"
#include "engine/DI/TypeNames.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Scenes/SceneRegistry.h"
#include "fight/FightContent.h"
#include "scenes/BoardScene.h"
#include "scenes/GameplayScenes.h"
#include "scenes/LoadingScreenScenes.h"
#include "scenes/PopupManagerTemplate.h"
#include "scenes/UiViewConfigs.h"

namespace Testing
{
// The project container as the boot leaves it for a level (state machine, scene loading, spawner, level starter,
// vibrations, a silent audio service, the built unit, base-stat and gear tables, the unit skins, reward icons and
// gear looks) over in-memory level progress and fixed talents, an economy over the real currency and unit tables
// (saved records in memory, rewarded videos scripted by the test), the popup registry and the interface's reward
// views, with the gameplay and loading-screen scenes registered. Every
// state the machine enters is journaled by its class name, and a recording level listener is bound into each
// level's "Gameplay" container the way the tutorials bind theirs.
class LevelFlowFixture : public RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Progress->Levels = {MakeTestLevel(1, 2, 10), MakeTestLevel(2, 3, 20)};
        Engine::DI::Container::ResetProject();
        auto& scenes = Engine::SceneRegistry::Global();
        Content::RegisterLoadingScreenScenes(scenes);
        Content::RegisterGameplayScenes(scenes);
        Content::RegisterPopupManagerTemplate();
        LoadViewConfigs();
        MakeEconomy();
        Engine::DI::Container::SetProjectSetup(
            [this](Engine::DI::Container& container)
            {
                Boot::ProjectContext::Install(container);
                container.Bind<Progress::ILevelsProgress>().FromInstance(LevelsProgress());
                container.Bind<Progress::ITalentsProgress>().FromInstance(Talents);
                Core::LevelStarter::LevelStartersInstaller().InstallBindings(container);
                Hollin::Vibrations::VibrationsInstaller().InstallBindings(container);
                container.Bind<Hollin::AudioService::IAudioService>().FromInstance(Audio);
                container.Bind<Hollin::AudioService::EmptyAudioSettings>()
                    .As<Hollin::AudioService::IAudioSettings>()
                    .FromInstance(AudioSettings);
                container.Bind<Meta::UnitsMeta>().FromInstance(
                    ReadTable(Meta::MetaAssetKeys::UnitsMeta, &Meta::MetaJson::ReadUnitsMeta));
                container.Bind<Meta::BaseStats>().FromInstance(
                    ReadTable(Meta::MetaAssetKeys::BaseStats, &Meta::MetaJson::ReadBaseStats));
                container.Bind<Core::Configs::CharacterSkinsConfig>().FromInstance(
                    Content::FightContent::MakeCharacterSkinsConfig());
                container.Bind<Core::FlyingObject::GameplayRewardsViewConfig>().FromInstance(
                    std::make_shared<Core::FlyingObject::GameplayRewardsViewConfig>());
                container.Bind<Meta::GearsMeta>().FromInstance(
                    ReadTable(Meta::MetaAssetKeys::GearsMeta, &Meta::MetaJson::ReadGearsMeta));
                container.Bind<Meta::GearShopSlotStats>().FromInstance(
                    ReadTable(Meta::MetaAssetKeys::GearShopSlots, &Meta::MetaJson::ReadGearShopSlotStats));
                container.Bind<Core::GameGrid::GearMergeViewConfig>().FromInstance(Content::MakeGearMergeViewConfig());
                container.Bind<Hollin::Ui::PopupMangerRegistry>().FromInstance(
                    std::make_shared<Hollin::Ui::PopupMangerRegistry>());
                container.Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
                    std::make_shared<Hollin::AssetLoading::AssetProvider>(_catalog));
                container.Bind<Ui::Configs::RewardViewsConfig>().FromInstance(RewardViews);
                container.Bind<Ui::Configs::CurrenciesViewConfig>().FromInstance(CurrencyIcons);
                container.Bind<Progress::Wallet>().As<Progress::IWallet>().FromInstance(Wallet);
                container.Bind<Progress::UnitsProgress>().As<Progress::IUnitsProgress>().FromInstance(Units);
                container.Bind<Hollin::Economy::EconomyService>().FromInstance(Economy);
                container.Bind<RecordingAnalytics>().As<Hollin::Analytics::IAnalyticsService>().FromInstance(Analytics);
                container.Bind<IdleTutorialsService>()
                    .As<Tutorials::Service::ITutorialsService, Tutorials::Service::ITutorialSkipper,
                        Tutorials::Service::ITutorialEvents>()
                    .FromInstance(TutorialsService);
            });
        auto& project = Engine::DI::Container::Project();
        Machine = std::dynamic_pointer_cast<Hollin::StateMachine::SubStateMachine>(
            project.Resolve<Hollin::StateMachine::IStateMachine>());
        Starter = project.Resolve<Core::LevelStarter::GameplayLevelStarter>();
        Loading = project.Resolve<Hollin::SceneLoading::LoadingScreen>();
        Machine->Entering().Add(
            [this](const std::shared_ptr<Hollin::StateMachine::IState>& state)
            {
                Journal.push_back(Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*state)));
                if (auto install = std::dynamic_pointer_cast<Core::States::GameplayContextInstallState>(state))
                {
                    install->PreInstall.Add(
                        [this](Engine::DI::Container& container)
                        {
                            auto listener = std::make_shared<RecordingLevelListener>("probe", 0, Listened);
                            container.Bind<RecordingLevelListener>()
                                .As<Core::GameLoop::ILevelStartListener, Core::GameLoop::IStageStartListener,
                                    Core::GameLoop::ILevelEndListener>()
                                .FromInstance(listener);
                        });
                }
            });
    }

    void TearDown() override
    {
        if (HasFailure())
        {
            for (const auto& entry : Log->Entries())
            {
                std::cerr << "log: " << entry.Message << "\n";
            }
            for (const auto& line : Journal)
            {
                std::cerr << "state: " << line << "\n";
            }
        }
        Starter.reset();
        Loading.reset();
        Machine.reset();
        Engine::DI::Container::ResetProject();
        Engine::DI::Container::SetProjectSetup({});
        RuntimeFixture::TearDown();
    }

    // A balance table as the sheet import wrote it into the build's data folder.
    template <class T>
    [[nodiscard]] static std::shared_ptr<T> ReadTable(std::string_view key,
                                                      std::shared_ptr<T> (*read)(const Meta::MetaJson::Json&))
    {
        std::ifstream file(Meta::BalanceTables::AssetPath(COGFORT_DATA_DIR, key), std::ios::binary);
        return read(Meta::MetaJson::Json::parse(file));
    }

    void LoadViewConfigs()
    {
        Content::RegisterUiViewConfigs(_catalog);
        auto rewards = _catalog.LoadAsync<Ui::Configs::RewardViewsConfig>(Ui::Configs::RewardViewsConfig::kAssetKey);
        auto icons =
            _catalog.LoadAsync<Ui::Configs::CurrenciesViewConfig>(Ui::Configs::CurrenciesViewConfig::kAssetKey);
        ASSERT_TRUE(StepUntil([&] { return rewards.IsCompleted() && icons.IsCompleted(); }));
        RewardViews = rewards.Result();
        CurrencyIcons = icons.Result();
    }

    void MakeEconomy()
    {
        Wallet = std::make_shared<Progress::Wallet>(
            std::make_shared<MemoryRepository<Progress::SavedCurrency>>(),
            ReadTable(Meta::MetaAssetKeys::CurrencyConfig, &Meta::MetaJson::ReadCurrencyConfig));
        Units = std::make_shared<Progress::UnitsProgress>(
            std::make_shared<MemoryRepository<Progress::SavedUnit>>(),
            ReadTable(Meta::MetaAssetKeys::UnitsMeta, &Meta::MetaJson::ReadUnitsMeta));
        auto products = std::make_shared<Hollin::Economy::ProductsService>(
            Hollin::Economy::ProductManagerList{Wallet, Units, Videos,
                                                std::make_shared<Hollin::Economy::AnalyticsOnlyProductManager>()},
            Hollin::Economy::ProductUnpackerList{Units}, Hollin::Economy::ProductMergerList{Wallet, Units},
            std::make_shared<Hollin::Economy::ResourceSorter>());
        Economy = std::make_shared<Hollin::Economy::EconomyService>(products);
    }

    // The level progress the project container binds; tests may replace it before SetUp runs.
    virtual std::shared_ptr<Progress::ILevelsProgress> LevelsProgress() { return Progress; }

    [[nodiscard]] static Engine::Scene* LoadedScene(const std::string& name)
    {
        return Engine::SceneManager::Current().FindScene(name);
    }
    [[nodiscard]] static std::shared_ptr<Engine::DI::Container> SceneContainer(const std::string& name)
    {
        auto* scene = LoadedScene(name);
        return scene != nullptr ? scene->GetAttachment<Engine::DI::Container>() : nullptr;
    }
    [[nodiscard]] static std::shared_ptr<Core::GameLoop::GameplayStatePublisher> Publisher()
    {
        auto container = SceneContainer("Gameplay");
        return container ? container->TryResolve<Core::GameLoop::GameplayStatePublisher>() : nullptr;
    }
    // Steps until the running level has published its first Prepare.
    bool StepUntilLevelRuns(int maxFrames = 600)
    {
        return StepUntil(
            []
            {
                auto publisher = Publisher();
                return publisher && publisher->StageNumber() >= 1;
            },
            maxFrames);
    }

    std::shared_ptr<FakeLevelsProgress> Progress = std::make_shared<FakeLevelsProgress>();
    std::shared_ptr<FakeTalentsProgress> Talents = std::make_shared<FakeTalentsProgress>();
    std::shared_ptr<SilentAudioService> Audio = std::make_shared<SilentAudioService>();
    std::shared_ptr<Hollin::AudioService::EmptyAudioSettings> AudioSettings =
        std::make_shared<Hollin::AudioService::EmptyAudioSettings>();
    // The interface's analytics senders and tutorial-aware widgets need these; a test may unbind them for its own.
    std::shared_ptr<RecordingAnalytics> Analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<IdleTutorialsService> TutorialsService = std::make_shared<IdleTutorialsService>();
    std::shared_ptr<Hollin::StateMachine::SubStateMachine> Machine;
    std::shared_ptr<Core::LevelStarter::GameplayLevelStarter> Starter;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> Loading;
    std::vector<std::string> Journal;
    std::shared_ptr<ListenerLog> Listened = std::make_shared<ListenerLog>();
    std::shared_ptr<Progress::Wallet> Wallet;
    std::shared_ptr<Progress::UnitsProgress> Units;
    std::shared_ptr<ScriptedVideoManager> Videos = std::make_shared<ScriptedVideoManager>();
    std::shared_ptr<Hollin::Economy::EconomyService> Economy;
    std::shared_ptr<Ui::Configs::RewardViewsConfig> RewardViews;
    std::shared_ptr<Ui::Configs::CurrenciesViewConfig> CurrencyIcons;

private:
    Engine::AssetCatalog _catalog;
};
} // namespace Testing
