// Frames of the real game booted headless on the built content: the idle main menu, a busy level (every board cell
// used, 60 units, 100 projectiles) and a whole level played by a scripted player from its start to its end.
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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
#include "Core/GameGrid/View/BoardCamera.h"
#include "Core/GameLoop/GameplayStatePublisher.h"
#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/LevelStarter/GameplayLevelStarter.h"
#include "Glyphic/AddressablesGlyLoader/GlyphicInitializer.h"
#include "Meta/GearsMeta.h"
#include "Meta/UnitsMeta.h"
#include "Support/BootedGame.h"
#include "Support/Game/SeededSaves.h"
#include "Support/TempFolder.h"
#include "Support/UiDriver.h"
#include "Ui/InGame/CharacterBuyRoot/CharacterBuyCell.h"
#include "Ui/InGame/GameOver/LoseScreen.h"
#include "Ui/InGame/GameOver/WinScreen.h"
#include "engine/Assets/AssetCatalog.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/DI/Container.h"
#include "engine/Log/Log.h"
#include "engine/Physics/Collider.h"
#include "engine/Prefs/PlayerPrefs.h"
#include "engine/Random/Random.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Storage/DataFolder.h"
#include "engine/Storage/SaveWriter.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "scenes/BootContent.h"

namespace
{
using Bench::BootedGame;
using Bench::kFrame;
using Bench::Require;

// True only when an instance is found and its game object is active in the hierarchy, so a screen
// that is present but hidden counts as not shown.
template <class TScreen> bool Shown(const Engine::Runtime& runtime)
{
    auto* screen = runtime.FindFirstObjectOfType<TScreen>();
    return screen != nullptr && screen->GetGameObject().ActiveInHierarchy();
}

void BM_IdleMenuFrame(benchmark::State& state)
{
    // Seeded before the boot, so the random numbers drawn while the game comes up are covered by
    // the fixed seed as well.
    Engine::Random::InitState(20261229);
    BootedGame game;
    // The menu's entry animations settle first.
    game.Runtime().StepFrames(120, kFrame);
    for (auto _ : state)
    {
        game.Step();
    }
}

// The counters are read after the timed loop, so they describe the field and the board as the last
// timed frame left them.
void BM_BusyLevelFrame(benchmark::State& state)
{
    Engine::Random::InitState(20261229);
    BootedGame game;
    game.StartBusyLevel();
    for (auto _ : state)
    {
        game.Step();
    }
    const Bench::FieldCount field = Bench::CountTheField(game.Runtime());
    state.counters["units"] = field.Units;
    state.counters["projectiles"] = field.Projectiles;
    auto busy = BootedGame::Gameplay()->Resolve<Core::GameGrid::IGridPointsManager>()->BusyPoints();
    size_t cells = 0;
    for (const auto& [item, covered] : busy)
    {
        // An entry whose item is gone adds nothing; the others add the cells they cover, so a
        // one-cell and a three-cell gear give 4. Compare the sum with the "cells" counter to see
        // how full the board is.
        cells += item.Get() != nullptr ? covered.size() : 0;
    }
    state.counters["busy_cells"] = static_cast<double>(cells);
    state.counters["cells"] =
        static_cast<double>(BootedGame::Gameplay()->Resolve<Core::GameGrid::IGameGrid>()->Points().size());
}

// Hears the level's result.
class LevelEnd : public Core::GameLoop::ILevelEndListener
{
public:
    [[nodiscard]] int Order() const override { return 0; }
    // The result itself is dropped: this is just the signal that the level is over, and
    // BM_WholeLevel reads win or loss from the screen that is up.
    void OnGameOver(Core::GameLoop::LevelEndResult /*result*/) override { Over = true; }
    bool Over = false;
};

// Plays like a simple player: in each Prepare it drags the first offered gear onto free cells twice and presses
// Play; in Action it presses the first unit's buy button twice a second.
class ScriptedPlayer
{
public:
    // Create the player after the level has started. The publisher is fetched once, here, and
    // BootedGame::Publisher() gives null without a gameplay scene, while Act uses it unchecked.
    explicit ScriptedPlayer(Engine::Runtime& runtime)
        : _runtime(runtime), _ui(runtime), _publisher(BootedGame::Publisher())
    {
    }

    // Makes one decision per call: the prepare turn, a buy click, or a plain frame. One call can
    // advance the game by more than one frame, so callers should measure progress by the frame
    // count and not by calls.
    void Act()
    {
        const auto& publisher = _publisher;
        // The remembered number makes the prepare turn happen once per stage. It starts at 0, so
        // stage 1 in Prepare is acted on and stored; later calls in that same Prepare fall through
        // to the plain step.
        if (publisher->CurrentStage() == Core::GameLoop::GameplayStage::Prepare &&
            publisher->StageNumber() != _preparedStage)
        {
            _preparedStage = publisher->StageNumber();
            DragFirstOfferedGear();
            DragFirstOfferedGear();
            _ui.Click("PlayButton");
            return;
        }
        // The counter rises only in Action, because the stage test comes first, and it is not
        // reset between stages. Calls 30, 60, 90 and so on click; the calls between them step one
        // frame.
        if (publisher->CurrentStage() == Core::GameLoop::GameplayStage::Action && ++_actionFrames % 30 == 0)
        {
            ClickFirstBuyButton();
            return;
        }
        _runtime.Step(kFrame);
    }

private:
    // Looks up the offered gears and a free placement anew on each call, since the drag before it
    // may have changed both. Without a gear or a fitting place it returns and the turn goes on.
    void DragFirstOfferedGear()
    {
        auto container = BootedGame::Gameplay();
        auto gears = container->Resolve<Core::GameGrid::GearSpawner>()->SortingRoot().Gears();
        Core::GameGrid::GridPointList points;
        // The empty test must stay first, as front() on an empty list is undefined. On success the
        // placement search has filled points with the cells to cover.
        if (gears.empty() || !container->Resolve<Core::GameGrid::IGridPlacement>()->FindRandPlacementForItem(
                                 gears.front()->GetLocalCoords(), points))
        {
            return;
        }
        // Averages the target cells so that a gear of several cells is dropped over their middle:
        // cells at x 0 and 1 add 0 and 0.5, giving 0.5.
        Engine::Vector3 centre;
        for (const auto& point : points)
        {
            centre = centre + point->Position() * (1.0f / static_cast<float>(points.size()));
        }
        auto& camera = container->Resolve<Core::GameGrid::BoardCamera>()->GetCamera();
        // The gear is moved through simulated input, from the centre of its collider, so the drag
        // handling is part of the measured play.
        _ui.DragWorld(camera, gears.front()->Collider()->GetBounds().center, centre, 12);
        _runtime.StepFrames(2, kFrame);
    }

    void ClickFirstBuyButton()
    {
        auto cells = _runtime.FindObjectsOfType<Ui::InGame::CharacterBuyCell>();
        if (cells.empty() || cells.front()->ButtonBuy() == nullptr)
        {
            // With nothing to click, the call still advances the game by the frame that Act would
            // otherwise have stepped.
            _runtime.Step(kFrame);
            return;
        }
        // Brings the canvas layout up to date before the button's rectangle is turned into a
        // screen position; a stale layout could send the click to the wrong place.
        Engine::Canvas::ForceUpdateCanvases();
        auto* button = cells.front()->ButtonBuy();
        _ui.ClickAt(Testing::UiDriver::ScreenCenter(static_cast<Engine::RectTransform&>(button->GetTransform())));
    }

    Engine::Runtime& _runtime;
    Testing::UiDriver _ui;
    std::shared_ptr<Core::GameLoop::GameplayStatePublisher> _publisher;
    int _preparedStage = 0;
    int _actionFrames = 0;
};

void BM_WholeLevel(benchmark::State& state)
{
    double simulated = 0.0;
    double wall = 0.0;
    bool won = false;
    for (auto _ : state)
    {
        // Booting, loading the level and hooking up the player are kept out of the reported time;
        // so are the final look at the screens and the teardown.
        state.PauseTiming();
        Engine::Random::InitState(20261229);
        // Held by pointer so that the game can be destroyed by the reset below while timing is
        // paused, not at the closing brace, where the clock runs again.
        auto game = std::make_unique<BootedGame>();
        game->StartLevel();
        ScriptedPlayer player(game->Runtime());
        auto end = std::make_shared<LevelEnd>();
        BootedGame::Publisher()->Register(std::static_pointer_cast<Core::GameLoop::ILevelEndListener>(end));
        // The runtime has already counted the frames of the boot and the level start; subtracting
        // this value leaves the frames of play.
        const uint64_t firstFrame = game->Runtime().FrameCount();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        // Until the win or lose screen is up, at most 20 minutes of play.
        const auto screenUp = [&]
        {
            // The flag is tested first, so the search for the screens starts only once the level
            // has reported its end.
            return end->Over &&
                   (Shown<Ui::InGame::WinScreen>(game->Runtime()) || Shown<Ui::InGame::LoseScreen>(game->Runtime()));
        };
        // The cap is 72000 frames, 20 minutes at 60 frames a second. It is checked between calls
        // of Act, so a call that steps several frames can run slightly past it.
        while (!screenUp() && game->Runtime().FrameCount() - firstFrame < 60u * 60u * 20u)
        {
            player.Act();
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        simulated += static_cast<double>(game->Runtime().FrameCount() - firstFrame) * kFrame;
        // Must be read before the game is destroyed, because the screen lives in its runtime. With
        // several iterations the last one decides the counter.
        won = Shown<Ui::InGame::WinScreen>(game->Runtime());
        game.reset();
        state.ResumeTiming();
    }
    // How many times faster than real time the level ran: 300 simulated seconds played in 1.5 wall
    // seconds give 200.
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["simulated_s"] = simulated / static_cast<double>(state.iterations());
    state.counters["won"] = won ? 1.0 : 0.0;
}
} // namespace

BENCHMARK(BM_IdleMenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeLevel)->Unit(benchmark::kMillisecond)->Iterations(1);
