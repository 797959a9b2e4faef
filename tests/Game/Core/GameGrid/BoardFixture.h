/*
 * Stands up a whole board for a test, from small data tables through a project container and a
 * scene container to the resolved grid, spawner and placement. SetUp first makes the tables and
 * the economy, then registers them as project bindings, and last runs a scene context whose
 * installers add the level services and the board. The fixture shares its stage, talents, audio
 * and wallet objects with the container, so what a test changes or reads is what the game code
 * uses. A test calls StartLevel before StartStage, since a stage takes its wave settings from the
 * stored level.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Camera/OverlayCamera.h"
#include "Core/GameGrid/GearRewardsCollector.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Grid/GameGrid.h"
#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"
#include "Core/GameGrid/GridItems/GearItem/GearViewBuilder.h"
#include "Core/GameGrid/Placement/GameGridPlacement.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Core/GamePauser/GamePauserInstaller.h"
#include "Core/General/GeneralComponentsInstaller.h"
#include "Core/Input/UserInputInstaller.h"
#include "Hollin/Ads/Base/AdsService.h"
#include "Hollin/Ads/Base/ProductManagers/RewardedVideoProductManager.h"
#include "Hollin/Ads/SimulatedAdMediationSdk.h"
#include "Hollin/Economy/AnalyticsOnlyProductManager.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/ProductsService.h"
#include "Hollin/Economy/ResourceSorter.h"
#include "Hollin/Services/EngineServicesInstaller.h"
#include "Hollin/Services/ObjectSpawnerInstaller.h"
#include "Hollin/Vibrations/VibrationsInstaller.h"
#include "Meta/BaseStats.h"
#include "Meta/CurrencyMeta.h"
#include "Meta/GearShopSlotStats.h"
#include "Meta/GearsMeta.h"
#include "Meta/LevelConfig.h"
#include "Meta/LevelWaveSettings.h"
#include "Meta/RuntimeCurrencyConfig.h"
#include "Progress/LocalWallet.h"
#include "Support/Game/FakeLevelsProgress.h"
#include "Support/Game/FakeTalentsProgress.h"
#include "Support/Game/SilentAudioService.h"
#include "Support/UiFixture.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/Runtime.h"
#include "engine/DI/Container.h"
#include "engine/DI/IInstaller.h"
#include "engine/DI/SceneContext.h"
#include "scenes/BoardScene.h"

namespace Testing
{
// The fields are public so that a test can write them directly; the container hands out this same
// object, so the game code sees a new value the next time it asks.
class FakeStageInfo final : public Core::GameLoop::IGameplayStageInfo
{
public:
    [[nodiscard]] Core::GameLoop::GameplayStage CurrentStage() const override { return Stage; }
    [[nodiscard]] int StageNumber() const override { return Number; }

    Core::GameLoop::GameplayStage Stage = Core::GameLoop::GameplayStage::Prepare;
    int Number = 0;
};

// The board's scene objects and its screen buttons built by the game's own content builders into the test scene,
// over a container with small gear tables, an in-level wallet, an economy whose rewarded videos play on the
// simulated ad SDK, and a stage that the test sets. StartLevel and StartStage call the scene's level listeners in
// their bus order.
class BoardFixture : public UiFixture
{
protected:
    // Step duration, locked-gear chance, the locked gears one Prepare may add.
    struct Balance
    {
        // The values are strings because MakeStats puts them straight into table rows for parsing:
        // Step goes to the Step row, RvChance to Ch and RvWaveCap to C.
        std::string Step = "0.5";
        std::string RvChance = "0";
        std::string RvWaveCap = "1";
    };

    void SetUp() override
    {
        UiFixture::SetUp();
        Gears = MakeGears();
        // TableBalance is virtual and is called here, not during construction, so the override of
        // a derived fixture takes effect.
        Stats = MakeStats(TableBalance());
        Slots = MakeSlots();
        MakeEconomy();
        // The project container is static and outlives a single test. Dropping any earlier one
        // makes sure that the setup given below is the one that fills the next.
        Engine::DI::Container::ResetProject();
        // The lambda captures this and reads the members when it runs, so the tables and the
        // economy have to be made before it is used.
        Engine::DI::Container::SetProjectSetup(
            [this](Engine::DI::Container& container)
            {
                Hollin::Services::EngineServicesInstaller(*Runtime).InstallBindings(container);
                Hollin::Vibrations::VibrationsInstaller().InstallBindings(container);
                container.Bind<Hollin::AudioService::IAudioService>().FromInstance(Audio);
                container.Bind<Meta::GearsMeta>().FromInstance(Gears);
                container.Bind<Meta::BaseStats>().FromInstance(Stats);
                container.Bind<Meta::GearShopSlotStats>().FromInstance(Slots);
                container.Bind<Core::FlyingObject::GameplayRewardsViewConfig>().FromInstance(
                    std::make_shared<Core::FlyingObject::GameplayRewardsViewConfig>());
                container.Bind<Core::GameGrid::GearMergeViewConfig>().FromInstance(Content::MakeGearMergeViewConfig());
                container.Bind<Progress::ITalentsProgress>().FromInstance(Talents);
                container.Bind<Hollin::Economy::EconomyService>().FromInstance(Economy);
            });
        auto& contextObject = Engine::GameObject::Create("SceneContext", *Scene);
        auto& context = contextObject.AddComponent<Engine::DI::SceneContext>();
        // On demand means that the context waits for the Run call below, which leaves time to add
        // installers and build the scene.
        context.SetRunMode(Engine::DI::ContextRunMode::OnDemand);
        // This installer also creates the wallet, so Wallet stays null until the context has run.
        context.AddInstaller(std::make_shared<LevelServices>(*this));
        auto& general = contextObject.AddComponent<Core::General::GeneralComponentsInstaller>();
        context.AddInstaller(general);
        Collector = &Content::BuildBoard(*Scene, context, general);
        Content::BuildBoardUi(*CanvasRect);
        // The board and its UI are built before this call, so the context finds them in place when
        // it runs; resolving from its container comes only afterwards.
        context.Run();
        Container = context.GetContainer();
        // Taking the raw pointer out of a temporary shared pointer relies on the container keeping
        // the instance alive. Grid, Spawner and Placement are therefore usable only as long as the
        // container is.
        Grid = Container->Resolve<Core::GameGrid::GameGrid>().get();
        Spawner = Container->Resolve<Core::GameGrid::GearSpawner>().get();
        Placement = Container->Resolve<Core::GameGrid::GameGridPlacement>().get();
        Manager = Container->Resolve<Core::GameGrid::IGridPointsManager>();
        Camera = &Container->Resolve<Core::GameGrid::BoardCamera>()->GetCamera();
    }

    void TearDown() override
    {
        // Manager and Container are owning pointers. They are released before the base teardown,
        // or board objects would outlive the runtime they were built in.
        Manager.reset();
        Container.reset();
        Engine::DI::Container::ResetProject();
        // Replaces the lambda from SetUp, which captured this and must not run once the fixture is
        // gone.
        Engine::DI::Container::SetProjectSetup({});
        UiFixture::TearDown();
    }

    // A derived fixture overrides this to run with other numbers. SetUp reads it once while
    // building the tables, so changing the result later has no effect.
    [[nodiscard]] virtual Balance TableBalance() const { return {}; }

    // Rows of cell flags written top row first, one digit per cell (1 free, 0 locked, 2 money-locked, 5 main gear).
    [[nodiscard]] static std::shared_ptr<Meta::LevelConfig> MakeLevel(const std::vector<std::string>& rowsTopFirst,
                                                                      std::vector<std::string> rewards = {"money"},
                                                                      int number = 1)
    {
        // The width comes from the first row, so the list must not be empty and the other rows
        // need at least as many digits.
        const int columns = static_cast<int>(rowsTopFirst.front().size());
        const int rows = static_cast<int>(rowsTopFirst.size());
        std::vector<Meta::CellData> cells;
        for (int y = 0; y < rows; ++y)
        {
            for (int x = 0; x < columns; ++x)
            {
                // Rows are written top first while y grows upwards, so the row index is flipped:
                // with three rows, y = 0 reads rowsTopFirst[2] and y = 2 reads rowsTopFirst[0].
                // Subtracting '0' turns the digit into the flag value, so the character 5 becomes
                // 5.
                const char digit = rowsTopFirst[static_cast<size_t>(rows - 1 - y)][static_cast<size_t>(x)];
                cells.emplace_back(Engine::Vector2Int(x, y), static_cast<Meta::CellFlags>(digit - '0'));
            }
        }
        Meta::WaveList waves;
        // Each level gets three waves numbered 1 to 3, which is also the range that StartStage
        // accepts for its wave.
        for (int i = 0; i < 3; ++i)
        {
            auto wave = std::make_shared<Meta::LevelWaveSettings>();
            wave->SetNumber(i + 1);
            waves.push_back(wave);
        }
        return std::make_shared<Meta::LevelConfig>(
            "", Meta::LevelBaseSettings(number, 100), Meta::LevelGridSettings({columns, rows}, std::move(cells)),
            Meta::LevelGearSettings({"Single", "H2", "V2", "L3"}, std::move(rewards)), std::move(waves),
            Meta::WinLoseRewards());
    }

    // The scene's level listeners in their bus order (the reward dispatch, the board, the gear spawner, ...).
    void StartLevel(const std::shared_ptr<Meta::LevelConfig>& level)
    {
        // Stored before the listeners run, and kept because StartStage looks up its wave settings
        // here.
        Level = level;
        for (const auto& listener :
             Core::GameLoop::GameplayStatePublisher::CollectListeners<Core::GameLoop::ILevelStartListener>({}))
        {
            listener->OnGameStart(level);
        }
    }

    void StartStage(Core::GameLoop::GameplayStage stage, int wave = 1)
    {
        // The stage is updated before the listeners are called, so one that asks for the stage
        // info during OnStageStart sees the new values. Number goes up by one with each call,
        // whatever the stage or wave, so the first call makes it 1.
        Stage->Stage = stage;
        ++Stage->Number;
        // The wave counts from 1 and the list from 0, so wave 1 reads entry 0. StartLevel must
        // have stored a level first.
        const auto& settings = Level->Waves()[static_cast<size_t>(wave - 1)];
        for (const auto& listener :
             Core::GameLoop::GameplayStatePublisher::CollectListeners<Core::GameLoop::IStageStartListener>({}))
        {
            listener->OnStageStart(stage, settings);
        }
    }

    // Starts the simulated ad SDK and waits until a rewarded video is loaded; ads stay a tenth of a second.
    void StartAds()
    {
        AdsSdk->SetShowSeconds(0.1);
        auto init = Ads->InitAsync();
        // A failed ASSERT leaves only this helper and not the test that called it; the test is
        // marked as failed but runs on unless it checks for a fatal failure.
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
        // Initialisation being complete does not mean that a video is loaded, so readiness is
        // awaited separately.
        ASSERT_TRUE(StepUntil([&] { return Ads->RvHelper()->IsAdReady(); }, 10));
    }

    [[nodiscard]] Core::GameGrid::GridPointPtr Point(int x, int y) const
    {
        return Core::GameGrid::GameGridExtensions::GetPoint(*Grid, {x, y});
    }
    [[nodiscard]] Engine::Vector2 ScreenOf(const Engine::Vector3& world) const
    {
        // The camera also returns a depth, which is dropped here because a screen position needs
        // only x and y.
        auto screen = Camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    [[nodiscard]] std::vector<Core::GameGrid::GearItem*> Row() const { return Spawner->SortingRoot().Gears(); }
    [[nodiscard]] const Meta::GearConfig& Config(const std::string& id, int level) const
    {
        for (const auto& config : Gears->Configs())
        {
            // Both id and level have to match, as one gear has a row per level. Config("bolt", 3)
            // finds a row, while Config("bolt", 2) throws because the table skips that level.
            if (config.Id == id && config.Level == level)
            {
                return config;
            }
        }
        // The method returns a reference and so has no empty answer to give. The exception carries
        // just the id, also when only the level is missing.
        throw std::out_of_range(id);
    }
    // An offered gear of that configuration, in the row.
    Core::GameGrid::GearItem& Offer(const std::string& id, int level = 1)
    {
        Spawner->Respawn(std::vector<Meta::GearConfig>{Config(id, level)});
        // The new gear is read back as the last one in the row, so the row must not be empty after
        // the respawn.
        return *Row().back();
    }
    // Puts an offered gear onto the cells by code, as the tutorial and the main gear placement do.
    Core::GameGrid::GearItem& PlaceOn(const std::string& id, const std::vector<Engine::Vector2Int>& cells,
                                      int level = 1)
    {
        auto& gear = Offer(id, level);
        // The gear leaves the row before it is placed, so that it does not belong to the row and
        // the grid at once.
        Spawner->Take(gear);
        Placement->PlaceItem(gear, Core::GameGrid::GameGridExtensions::GetPoints(*Grid, cells));
        return gear;
    }
    // Ask only for money, wood or metal, the ids the wallet is created with.
    [[nodiscard]] int Amount(const std::string& currency) const { return Wallet->GetCurrency(currency)->Amount(); }

    // Gears: "coin" (two cells side by side, money 2.5 per quarter turn, levels 1 to 4), "plank" (one cell, wood
    // 2.7), "ore" (metal 1.5), "bolt" (one cell, money 3.5, levels 1 and 3), "medkit" (heal-unit); level 1 forms.
    static std::shared_ptr<Meta::GearsMeta> MakeGears()
    {
        auto gears = std::make_shared<Meta::GearsMeta>();
        // The form names are used again in the gear rows below and in MakeLevel, so a renamed form
        // has to be changed in each place. In a shape the braces are rows: {1,1} over {1,0} is an
        // L of three cells.
        gears->Parse("Gear Form",
                     {{"Id", "Shape"}, {"Single", "{1}"}, {"H2", "{1,1}"}, {"V2", "{1}\n{1}"}, {"L3", "{1,1}\n{1,0}"}});
        // A row starts with id, level and form and ends with the reward and its amount, so the
        // first one is a coin of level 1 with form H2 that gives money 2.5.
        gears->Parse("Gears", {{"Id"},
                               {"coin", "1", "H2", "0", "1", "0.25", "money", "2.5"},
                               {"coin", "2", "H2", "0", "1", "0.25", "money", "5"},
                               {"coin", "3", "H2", "0", "1", "0.25", "money", "10"},
                               {"coin", "4", "H2", "0", "1", "0.25", "money", "20"},
                               {"plank", "1", "Single", "0", "1", "0.25", "wood", "2.7"},
                               {"plank", "2", "Single", "0", "1", "0.25", "wood", "5"},
                               {"ore", "1", "Single", "0", "1", "0.25", "metal", "1.5"},
                               {"bolt", "1", "Single", "0", "1", "1", "money", "3.5"},
                               {"bolt", "3", "Single", "0", "1", "1", "money", "12"},
                               {"medkit", "1", "Single", "0", "1", "0.25", "heal-unit", "3"},
                               {"hook", "1", "L3", "0", "1", "0.25", "money", "1"}});
        return gears;
    }
    static std::shared_ptr<Meta::BaseStats> MakeStats(const Balance& balance)
    {
        auto stats = std::make_shared<Meta::BaseStats>();
        // Only the Step, C and Ch rows depend on the given balance; the others are the same for
        // every test.
        stats->Parse("Base Stats", {{"Hp", "100"},
                                    {"Step", balance.Step},
                                    {"Cell", "10"},
                                    {"Talents", "5"},
                                    {"L", "1"},
                                    {"W", "1"},
                                    {"C", balance.RvWaveCap},
                                    {"Ch", balance.RvChance},
                                    {"X2", "2"},
                                    {"T", "3"}});
        stats->Parse("Reroll", {{"Price", "10", "20"}, {"Rv", "1"}});
        return stats;
    }
    // Slot 0 offers wood or money, slot 1 metal, slot 2 money.
    static std::shared_ptr<Meta::GearShopSlotStats> MakeSlots()
    {
        auto slots = std::make_shared<Meta::GearShopSlotStats>();
        // Each slot takes two neighbouring columns, so slot 1 reads the third and fourth: metal
        // and 1. The last row fills only the first two columns and so adds a second currency to
        // slot 0 alone.
        slots->Parse("Gear Shop Slots", {{"S0", "", "S1", "", "S2"},
                                         {"T", "W", "T", "W", "T", "W"},
                                         {"wood", "5", "metal", "1", "money", "1"},
                                         {"money", "1"}});
        return slots;
    }

    void MakeEconomy()
    {
        // The rewarded video manager gets the same Ads object that StartAds initialises, so a test
        // that wants to play a video calls StartAds first. The unpacker and merger lists are
        // empty.
        auto products = std::make_shared<Hollin::Economy::ProductsService>(
            Hollin::Economy::ProductManagerList{std::make_shared<Hollin::Ads::RewardedVideoProductManager>(Ads),
                                                std::make_shared<Hollin::Economy::AnalyticsOnlyProductManager>()},
            Hollin::Economy::ProductUnpackerList{}, Hollin::Economy::ProductMergerList{},
            std::make_shared<Hollin::Economy::ResourceSorter>());
        Economy = std::make_shared<Hollin::Economy::EconomyService>(products);
    }

    // Declared before Ads, whose initialiser takes this pointer. The fixture keeps its own
    // reference so that StartAds can set how long an ad lasts.
    std::shared_ptr<Hollin::Ads::SimulatedAdMediationSdk> AdsSdk =
        std::make_shared<Hollin::Ads::SimulatedAdMediationSdk>(1);
    std::shared_ptr<Hollin::Ads::AdsService> Ads = std::make_shared<Hollin::Ads::AdsService>(AdsSdk);
    std::shared_ptr<Hollin::Economy::EconomyService> Economy;
    std::shared_ptr<SilentAudioService> Audio = std::make_shared<SilentAudioService>();
    std::shared_ptr<Meta::GearsMeta> Gears;
    std::shared_ptr<Meta::BaseStats> Stats;
    std::shared_ptr<Meta::GearShopSlotStats> Slots;
    std::shared_ptr<FakeTalentsProgress> Talents = std::make_shared<FakeTalentsProgress>();
    std::shared_ptr<FakeStageInfo> Stage = std::make_shared<FakeStageInfo>();
    std::shared_ptr<Progress::LocalWallet> Wallet;
    std::shared_ptr<Engine::DI::Container> Container;
    std::shared_ptr<Core::GameGrid::IGridPointsManager> Manager;
    std::shared_ptr<Meta::LevelConfig> Level;
    // These raw pointers do not own anything: SetUp fills them from the container and the scene,
    // and they must not be used after TearDown.
    Core::GameGrid::GameGrid* Grid = nullptr;
    Core::GameGrid::GearSpawner* Spawner = nullptr;
    Core::GameGrid::GameGridPlacement* Placement = nullptr;
    Core::GameGrid::GearRewardsCollector* Collector = nullptr;
    Engine::Camera* Camera = nullptr;

private:
    // What the level's container gives the board besides the board's own bindings.
    class LevelServices final : public Engine::DI::IInstaller
    {
    public:
        // Keeps a reference to the fixture, which must outlive the context that holds this
        // installer.
        explicit LevelServices(BoardFixture& owner) : _owner(owner) {}
        void InstallBindings(Engine::DI::Container& container) override
        {
            Hollin::Services::ObjectSpawnerInstaller().InstallBindings(container);
            Core::Input::UserInputInstaller().InstallBindings(container);
            Core::GamePauser::GamePauserInstaller::Install(container);
            // Binds the fixture's own stage object under the interface, so that StartStage's
            // writes reach whatever asks for the stage info.
            container.Bind<FakeStageInfo>().As<Core::GameLoop::IGameplayStageInfo>().FromInstance(_owner.Stage);
            // The play button's; the tests start stages themselves.
            container.Bind<Core::GameLoop::GameplayLoopController>().FromInstance(
                std::make_shared<Core::GameLoop::GameplayLoopController>(
                    std::make_shared<Core::GameLoop::GameplayStatePublisher>(
                        std::vector<std::shared_ptr<Core::GameLoop::ILevelStartListener>>{},
                        std::vector<std::shared_ptr<Core::GameLoop::ILevelEndListener>>{},
                        std::vector<std::shared_ptr<Core::GameLoop::IStageStartListener>>{}),
                    std::make_shared<FakeLevelsProgress>()));
            auto& overlayObject = Engine::GameObject::Create("Overlay Camera");
            auto& overlayCamera = overlayObject.AddComponent<Engine::Camera>();
            overlayCamera.SetRenderType(Engine::CameraRenderType::Overlay);
            auto& overlay = overlayObject.AddComponent<Core::Camera::OverlayCamera>();
            // The mask has only bit 5 set, so objects moved to the overlay end up on layer 5.
            overlay.Configure(overlayCamera, 1 << 5);
            container.Bind<Core::Camera::OverlayCamera>().As<Core::Camera::IOverlayCamera>().FromInstance(overlay);
            auto metas = std::make_shared<std::vector<Meta::CurrencyMeta>>();
            // These are the currencies the wallet knows. The medkit's heal-unit is not among them,
            // so it has no balance here.
            for (const char* id : {"money", "wood", "metal"})
            {
                metas->push_back(Meta::CurrencyMeta(id, 0, Meta::RestorationData{}, {}, 0));
            }
            // Written back to the fixture and bound below as the same object, so Amount reads the
            // wallet that the board's code resolves.
            _owner.Wallet =
                std::make_shared<Progress::LocalWallet>(std::make_shared<Meta::RuntimeCurrencyConfig>(metas));
            container.Bind<Progress::LocalWallet>().As<Progress::ILocalWallet>().FromInstance(_owner.Wallet);
        }

    private:
        BoardFixture& _owner;
    };
};
} // namespace Testing
