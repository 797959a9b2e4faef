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
#include "Support/BootedGame.h"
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
using Bench::BootedGame;
using Bench::kFrame;
using Bench::Require;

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

void CountField(benchmark::State& state, const BootedGame& game)
{
    const Bench::FieldCount field = Bench::CountTheField(game.Runtime());
    state.counters["units"] = field.Units;
    state.counters["projectiles"] = field.Projectiles;
}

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
    BootedGame game(BootedGame::Text::WindowFont);
    // The menu's entry animations settle first.
    game.Runtime().StepFrames(120, kFrame);
    OffscreenTarget target;
    DrawFrames(state, game, target);
}

void BM_RenderBusyLevelFrame(benchmark::State& state)
{
    Engine::Random::InitState(20261229);
    BootedGame game(BootedGame::Text::WindowFont);
    game.StartBusyLevel();
    OffscreenTarget target;
    DrawFrames(state, game, target);
    CountField(state, game);
}

// The busy level's render list built alone (no drawing), the share of a frame spent before the renderer.
void BM_BuildBusyLevelList(benchmark::State& state)
{
    Engine::Random::InitState(20261229);
    BootedGame game(BootedGame::Text::WindowFont);
    game.StartBusyLevel();
    Engine::RenderList list;
    Engine::Color clear;
    // As many frames as the drawn benchmark steps before it times.
    for (int frame = 0; frame < 60; ++frame)
    {
        game.Runtime().Step(kFrame);
        Engine::FrameBuilder::Build(game.Runtime(), list, clear);
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        game.Runtime().Step(kFrame);
        state.ResumeTiming();
        Engine::FrameBuilder::Build(game.Runtime(), list, clear);
        benchmark::DoNotOptimize(list.Size());
    }
    state.counters["draws"] = static_cast<double>(list.Size());
    CountField(state, game);
}
} // namespace

BENCHMARK(BM_RenderIdleMenuFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderBusyLevelFrame)->Unit(benchmark::kMillisecond);
// A fixed count: every repetition times the same frames of the level, which grows busier as it goes.
BENCHMARK(BM_BuildBusyLevelList)->Unit(benchmark::kMillisecond)->Iterations(300);
