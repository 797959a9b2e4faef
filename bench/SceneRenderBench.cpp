// Frames of the real game booted headless on the built content, drawn by the software renderer onto a 540x960
// surface (the screenshot path): the idle main menu, and a busy level (every board cell used, 60 units, 100
// projectiles). The game is stepped outside the timing; each iteration times building and drawing the frame.
#include <memory>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "Boot/GameBoot.h"
#include "Boot/GameStart.h"
#include "Core/ActionStage/Characters/Character.h"
#include "Core/ActionStage/FightView.h"
#include "Core/ActionStage/IFightSpawner.h"
#include "Core/ActionStage/Towers/Tower.h"
#include "Core/Bullet/Bullet.h"
#include "Core/Configs/CharacterSkinsConfig.h"
#include "Core/GameGrid/GearSpawner/GearSpawner.h"
#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Meta/GearsMeta.h"
#include "Meta/UnitsMeta.h"
#include "Support/Game/SeededSaves.h"
#include "Support/TempFolder.h"
#include "Support/UiDriver.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/Container.h"
#include "engine/Input/Screen.h"
#include "engine/Log/Log.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Random/Random.h"
#include "engine/Rendering/FrameBuilder.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Sdl/SdlRenderer.h"
#include "engine/Sdl/SdlTextMeasurer.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"
#include "engine/Ui/TextMetrics.h"
#include "scenes/BootContent.h"

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

void Require(bool condition, const char* what)
{
    if (!condition)
    {
        throw std::runtime_error(what);
    }
}

// The game started headless on a fresh data folder as a player who has finished the first-launch tutorial,
// measured with the window's font, and stepped until its main menu is in front.
class BootedGame
{
public:
    BootedGame()
    {
        Engine::Log::SetConsoleEnabled(false);
        Engine::DataFolder::SetRoot(_data.Path());
        Engine::PlayerPrefs::ResetShared();
        Engine::TextMetrics::SetMeasurer(Engine::SdlTextMeasurer::Open(Engine::SdlRenderer::kFontPath));
        _runtime = std::make_unique<Engine::Runtime>();
        _runtime->SetActiveScene(&_runtime->CreateScene("Bench"));
        Testing::SaveCompletedTutorials({"FirstEnter"});
        Engine::DI::Container::ResetProject();
        Boot::GameBoot::ResetInitialized();
        Glyphic::AddressablesGlyLoader::GlyphicInitializer::Reset();
        Engine::AssetCatalog::Global().SetDataDirectory(COGFORT_DATA_DIR);
        Content::RegisterBootContent();
        Boot::GameStart::Start(false);
        Require(_runtime->StepUntil(
                    []
                    {
                        auto& scenes = Engine::SceneManager::Current();
                        auto* active = scenes.ActiveScene();
                        return active != nullptr && active->Name() == "MainMenu" &&
                               scenes.FindScene("LoadingScreen Default") == nullptr;
                    },
                    600, kFrame),
                "the menu did not come up");
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;
    ~BootedGame()
    {
        Engine::SaveWriter::Shared().Flush();
        Engine::DI::Container::ResetProject();
        _runtime.reset();
        Engine::TextMetrics::SetMeasurer(nullptr);
        Engine::PlayerPrefs::ResetShared();
        Engine::DataFolder::SetRoot({});
        Core::ActionStage::Character::All().clear();
    }

    [[nodiscard]] Engine::Runtime& Runtime() const { return *_runtime; }

    [[nodiscard]] static std::shared_ptr<Engine::DI::Container> Gameplay()
    {
        auto* scene = Engine::SceneManager::Current().FindScene("Gameplay");
        return scene != nullptr ? scene->GetAttachment<Engine::DI::Container>() : nullptr;
    }

    // Starts the selected level (level 1 for a new player) and steps until its first Prepare is published.
    void StartLevel() const
    {
        Engine::DI::Container::Project().Resolve<Core::LevelStarter::GameplayLevelStarter>()->StartSelectedLevel(false);
        Require(_runtime->StepUntil(
                    []
                    {
                        auto container = Gameplay();
                        auto publisher =
                            container ? container->TryResolve<Core::GameLoop::GameplayStatePublisher>() : nullptr;
                        return publisher && publisher->StageNumber() >= 1;
                    },
                    600, kFrame),
                "the level did not start");
    }

private:
    Testing::TempFolder _data;
    std::unique_ptr<Engine::Runtime> _runtime;
};

// Unlocks every cell and lays a one-cell gear on each free one.
void FillTheBoard()
{
    auto container = BootedGame::Gameplay();
    auto spawner = container->Resolve<Core::GameGrid::GearSpawner>();
    auto grid = container->Resolve<Core::GameGrid::IGameGrid>();
    auto placement = container->Resolve<Core::GameGrid::IGridPlacement>();
    auto points = container->Resolve<Core::GameGrid::IGridPointsManager>();
    const Meta::GearConfig* single = nullptr;
    for (const auto& config : Engine::DI::Container::Project().Resolve<Meta::GearsMeta>()->Configs())
    {
        if (single == nullptr && config.Level == 1 && config.LocalCoords().size() == 1)
        {
            single = &config;
        }
    }
    Require(single != nullptr, "no one-cell gear");
    for (const auto& point : grid->Points())
    {
        point->Unlock();
        Core::GameGrid::ItemOnGridInfo info;
        if (points->IsBusy(*point, info))
        {
            continue;
        }
        spawner->Respawn(std::vector<Meta::GearConfig>{*single});
        auto* gear = spawner->SortingRoot().Gears().front();
        spawner->Take(*gear);
        placement->PlaceItem(*gear, {point});
    }
}

// 30 units a side that outlive the benchmark, standing between the towers, and 100 slow arrows at the enemies.
void FillTheField(Core::ActionStage::FightView& fight)
{
    using namespace Core::ActionStage;
    auto container = BootedGame::Gameplay();
    auto units = Engine::DI::Container::Project().Resolve<Meta::UnitsMeta>();
    auto skins = container->Resolve<Core::Configs::CharacterSkinsConfig>();
    auto spawner = container->Resolve<IFightSpawner>();
    Tower* ally = fight.AllyTower();
    Tower* enemyTower = nullptr;
    for (auto* tower : Engine::Runtime::Instance().FindObjectsOfType<Tower>())
    {
        enemyTower = tower != ally ? tower : enemyTower;
    }
    Require(ally != nullptr && enemyTower != nullptr, "no towers");
    for (Tower* tower : {ally, enemyTower})
    {
        tower->GetHealth()->SetMinAmount(tower->GetHealth()->Amount());
    }
    auto playerMeta = units->GetPlayerUnit("swordsman-1").MetasByLevel().front();
    playerMeta.Meta.Health = 1000000;
    Meta::UnitMeta enemyMeta = units->EnemyUnits().front();
    enemyMeta.Health = 1000000;
    const auto& enemySkin = skins->GetEnemySkin(enemyMeta.Id);
    const Engine::Vector3 middle = (ally->GetTransform().Position() + enemyTower->GetTransform().Position()) * 0.5f;
    std::vector<Character*> enemies;
    for (int i = 0; i < 30; ++i)
    {
        Require(fight.SpawnAlly(playerMeta), "no ally");
        const Engine::Vector3 place =
            middle + Engine::Vector3(0.3f + 0.2f * static_cast<float>(i / 10), 0.0f, 0.1f * static_cast<float>(i % 10));
        auto& object = spawner->Spawn(*enemySkin.Prefab, place, Engine::Quaternion::Identity());
        auto* enemy = object.GetComponent<Character>();
        enemy->Init(Team::Enemies, enemyMeta, *ally, enemySkin, 1.0f, 1.0f, 1.0f);
        enemies.push_back(enemy);
    }
    for (int i = 0; i < 100; ++i)
    {
        auto& object = Engine::GameObject::Create("Shot");
        object.GetTransform().SetPosition(ally->GetTransform().Position() +
                                          Engine::Vector3(0.0f, 5.0f, 0.05f * static_cast<float>(i)));
        auto& bullet =
            object.AddComponentWith<Core::Bullet::Bullet>([](Core::Bullet::Bullet& b) { b.SetSpeed(0.001f); });
        bullet.SetTarget(enemies[static_cast<size_t>(i) % enemies.size()], nullptr, Damage(0.0f));
    }
}

// The screenshot path's software renderer on a half-size surface.
class OffscreenTarget
{
public:
    OffscreenTarget()
        : _surface(SDL_CreateRGBSurfaceWithFormat(0, Engine::Screen::Width() / 2, Engine::Screen::Height() / 2, 32,
                                                  SDL_PIXELFORMAT_ARGB8888)),
          _renderer(SDL_CreateSoftwareRenderer(_surface))
    {
        Require(_renderer != nullptr, "no software renderer");
        SDL_RenderSetLogicalSize(_renderer, Engine::Screen::Width(), Engine::Screen::Height());
        _drawer = std::make_unique<Engine::SdlRenderer>(_renderer, Engine::Screen::Width(), Engine::Screen::Height());
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget()
    {
        _drawer.reset();
        SDL_DestroyRenderer(_renderer);
        SDL_FreeSurface(_surface);
    }

    void Draw(const Engine::Runtime& runtime)
    {
        Engine::FrameBuilder::Build(runtime, _list, _clear);
        _drawer->Draw(_list, _clear);
        SDL_RenderPresent(_renderer);
    }
    [[nodiscard]] size_t Draws() const { return _list.Size(); }

private:
    SDL_Surface* _surface;
    SDL_Renderer* _renderer;
    std::unique_ptr<Engine::SdlRenderer> _drawer;
    Engine::RenderList _list;
    Engine::Color _clear;
};

// Steps the game one frame untimed, then times the frame's render list built and drawn.
void DrawFrames(benchmark::State& state, BootedGame& game, OffscreenTarget& target)
{
    // A running game: every texture painted, and what stays the same settled in the renderer's layer.
    for (int frame = 0; frame < 60; ++frame)
    {
        game.Runtime().Step(kFrame);
        target.Draw(game.Runtime());
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        game.Runtime().Step(kFrame);
        state.ResumeTiming();
        target.Draw(game.Runtime());
    }
    state.counters["draws"] = static_cast<double>(target.Draws());
}

void BM_RenderIdleMenuFrame(benchmark::State& state)
{
    Engine::Random::InitState(20261229);
    BootedGame game;
    // The menu's entry animations settle first.
    game.Runtime().StepFrames(120, kFrame);
    OffscreenTarget target;
    DrawFrames(state, game, target);
}

void BM_RenderBusyLevelFrame(benchmark::State& state)
{
    Engine::Random::InitState(20261229);
    BootedGame game;
    game.StartLevel();
    FillTheBoard();
    game.Runtime().Step(kFrame);
    Testing::UiDriver ui(game.Runtime());
    Require(ui.Click("PlayButton"), "no play button");
    auto* fight = game.Runtime().FindFirstObjectOfType<Core::ActionStage::FightView>();
    Require(fight != nullptr && fight->IsRunning(), "no fight");
    FillTheField(*fight);
    // The units meet in the middle and the gears get going.
    game.Runtime().StepFrames(120, kFrame);
    OffscreenTarget target;
    DrawFrames(state, game, target);
    state.counters["units"] = static_cast<double>(Core::ActionStage::Character::All().size());
    state.counters["projectiles"] =
        static_cast<double>(game.Runtime().FindObjectsOfType<Core::Bullet::Bullet>().size());
}
} // namespace

BENCHMARK(BM_RenderIdleMenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderBusyLevelFrame)->Unit(benchmark::kMillisecond);
