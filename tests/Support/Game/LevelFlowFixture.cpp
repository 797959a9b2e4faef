/*
 * Prepares a project container in which the real level flow can run, with progress, talents,
 * audio, analytics and tutorials replaced by test objects. SetUp loads the view configs and the
 * economy first, installs a setup callback that binds them, and then resolves the state machine,
 * level starter and loading screen from the container. From there a handler on the machine
 * journals the states and plants a listener in the level's container. TearDown releases all this
 * in the reverse direction, ending with the base fixture.
 */
#include "Support/Game/LevelFlowFixture.h"

#include <iostream>

#include "Boot/ProjectContext.h"
#include "Core/Configs/CharacterSkinsConfig.h"
#include "Core/FlyingObject/GameplayRewardsViewConfig.h"
#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"
#include "Core/LevelStarter/LevelStartersInstaller.h"
#include "Core/States/GameplayContextInstallState.h"
#include "Hollin/AssetLoading/AssetProvider.h"
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"
#include "Hollin/Vibrations/VibrationsInstaller.h"
#include "Meta/MetaAssetKeys.h"
#include "Progress/ILevelsProgress.h"
#include "Progress/ITalentsProgress.h"
#include "Support/Game/BalanceTableFile.h"
#include "Support/Game/EconomyTestWorld.h"
#include "engine/DI/TypeNames.h"
#include "fight/FightContent.h"
#include "scenes/BoardScene.h"
#include "scenes/GameplayScenes.h"
#include "scenes/LoadingScreenScenes.h"
#include "scenes/PopupManagerTemplate.h"
#include "scenes/UiViewConfigs.h"

namespace Testing
{
void LevelFlowFixture::SetUp()
{
    RuntimeFixture::SetUp();
    Progress->Levels = {MakeTestLevel(1, 2, 10), MakeTestLevel(2, 3, 20)};
    Engine::DI::Container::ResetProject();
    auto& scenes = Engine::SceneRegistry::Global();
    Content::RegisterLoadingScreenScenes(scenes);
    Content::RegisterGameplayScenes(scenes);
    Content::RegisterPopupManagerTemplate();
    // Both calls must come before the container is filled, because the setup callback binds the
    // pointers they store (RewardViews, CurrencyIcons, Wallet, Units, Economy) as they are at that
    // time.
    LoadViewConfigs();
    MakeEconomy();
    // The callback captures this fixture, so it must not stay registered after the fixture is
    // gone; TearDown replaces it with an empty one.
    Engine::DI::Container::SetProjectSetup(
        [this](Engine::DI::Container& container)
        {
            Boot::ProjectContext::Install(container);
            // Goes through the virtual method, so a derived fixture's own progress is bound here
            // in place of the fake.
            container.Bind<Progress::ILevelsProgress>().FromInstance(LevelsProgress());
            container.Bind<Progress::ITalentsProgress>().FromInstance(Talents);
            Core::LevelStarter::LevelStartersInstaller().InstallBindings(container);
            Hollin::Vibrations::VibrationsInstaller().InstallBindings(container);
            container.Bind<Hollin::AudioService::IAudioService>().FromInstance(Audio);
            container.Bind<Hollin::AudioService::EmptyAudioSettings>()
                .As<Hollin::AudioService::IAudioSettings>()
                .FromInstance(AudioSettings);
            // This is a second read of the unit table, apart from the one MakeEconomy gives to the
            // units progress; changing one in a test does not change the other.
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
            // Uses the fixture's own catalog, the one LoadViewConfigs registers into, and not the
            // global one.
            container.Bind<Hollin::AssetLoading::IAssetProvider>().FromInstance(
                std::make_shared<Hollin::AssetLoading::AssetProvider>(_catalog));
            container.Bind<Ui::Configs::RewardViewsConfig>().FromInstance(RewardViews);
            container.Bind<Ui::Configs::CurrenciesViewConfig>().FromInstance(CurrencyIcons);
            container.Bind<Progress::Wallet>().As<Progress::IWallet>().FromInstance(Wallet);
            container.Bind<Progress::UnitsProgress>().As<Progress::IUnitsProgress>().FromInstance(Units);
            container.Bind<Hollin::Economy::EconomyService>().FromInstance(Economy);
            container.Bind<RecordingAnalytics>().As<Hollin::Analytics::IAnalyticsService>().FromInstance(Analytics);
            // One instance serves all three interfaces, so setting Running on TutorialsService is
            // seen through whichever of them the game resolves.
            container.Bind<IdleTutorialsService>()
                .As<Tutorials::Service::ITutorialsService, Tutorials::Service::ITutorialSkipper,
                    Tutorials::Service::ITutorialEvents>()
                .FromInstance(TutorialsService);
        });
    auto& project = Engine::DI::Container::Project();
    // The boot has to bind a SubStateMachine behind this interface: the cast gives null for
    // another type, and Machine is used just below.
    Machine = std::dynamic_pointer_cast<Hollin::StateMachine::SubStateMachine>(
        project.Resolve<Hollin::StateMachine::IStateMachine>());
    Starter = project.Resolve<Core::LevelStarter::GameplayLevelStarter>();
    Loading = project.Resolve<Hollin::SceneLoading::LoadingScreen>();
    Machine->Entering().Add(
        [this](const std::shared_ptr<Hollin::StateMachine::IState>& state)
        {
            // Takes the type from the object itself, so the concrete state is journaled although
            // the handler receives it as IState.
            Journal.push_back(Engine::DI::TypeNames::Unqualified(Engine::DI::RuntimeTypeName(*state)));
            if (auto install = std::dynamic_pointer_cast<Core::States::GameplayContextInstallState>(state))
            {
                // Added while the state is being entered, so that the listener can be bound before
                // the level's own installation asks for its listeners.
                install->PreInstall.Add(
                    [this](Engine::DI::Container& container)
                    {
                        // A new listener is made for each container the hook is called with, but
                        // they share Listened, so the calls of successive levels end up in one
                        // log.
                        auto listener = std::make_shared<RecordingLevelListener>("probe", 0, Listened);
                        container.Bind<RecordingLevelListener>()
                            .As<Core::GameLoop::ILevelStartListener, Core::GameLoop::IStageStartListener,
                                Core::GameLoop::ILevelEndListener>()
                            .FromInstance(listener);
                    });
            }
        });
}

void LevelFlowFixture::TearDown()
{
    // On a failure the log and the states passed through are printed, which shows how far the flow
    // got.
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
    // The fixture's references go before the container is reset, so they do not keep the starter,
    // loading screen or machine alive beyond it.
    Starter.reset();
    Loading.reset();
    Machine.reset();
    Engine::DI::Container::ResetProject();
    // Without this, a later project container could run the callback with a pointer to a destroyed
    // fixture.
    Engine::DI::Container::SetProjectSetup({});
    RuntimeFixture::TearDown();
}

// Registration comes first, since the loads look their keys up in the same catalog. Loading is
// asynchronous, so frames are stepped until both are complete; if that fails, the assertion leaves
// this method before any result is read.
void LevelFlowFixture::LoadViewConfigs()
{
    Content::RegisterUiViewConfigs(_catalog);
    auto rewards = _catalog.LoadAsync<Ui::Configs::RewardViewsConfig>(Ui::Configs::RewardViewsConfig::kAssetKey);
    auto icons = _catalog.LoadAsync<Ui::Configs::CurrenciesViewConfig>(Ui::Configs::CurrenciesViewConfig::kAssetKey);
    ASSERT_TRUE(StepUntil([&] { return rewards.IsCompleted() && icons.IsCompleted(); }));
    RewardViews = rewards.Result();
    CurrencyIcons = icons.Result();
}

void LevelFlowFixture::MakeEconomy()
{
    // The null talents table means no talent progress joins this economy; talents come from the
    // fixed fake instead. Videos is shared with the world, so what a test scripts on it reaches
    // the economy.
    EconomyTestWorld world(ReadTable(Meta::MetaAssetKeys::CurrencyConfig, &Meta::MetaJson::ReadCurrencyConfig),
                           ReadTable(Meta::MetaAssetKeys::UnitsMeta, &Meta::MetaJson::ReadUnitsMeta), nullptr, Videos);
    // The world is local to this method. Copying these shared pointers keeps the wallet, units
    // progress and economy alive after it ends.
    Wallet = world.Wallet;
    Units = world.UnitsProgress;
    Economy = world.Economy;
}

// Does not start a level: the caller does that first, then waits here. Returns false once
// maxFrames have passed without a stage number of at least 1.
bool LevelFlowFixture::StepUntilLevelRuns(int maxFrames)
{
    return StepUntil(
        []
        {
            auto publisher = Publisher();
            return publisher && publisher->StageNumber() >= 1;
        },
        maxFrames);
}
} // namespace Testing
