/*
 * Brings a level up as a fixed chain of states, each awaited before the next is entered. A scene
 * has to be loaded before its install, which looks up the context by scene name and throws if
 * there is none. Each install also redirects state creation to its own container, so the states
 * entered after the UI install are created from the UI scene's container.
 */
#include "Core/States/GameplayRootState.h"

#include <vector>

#include "Core/States/GameplayContextInstallState.h"
#include "Core/States/GameplayUIContextInstallState.h"
#include "Core/States/GameplayWaitForExitState.h"
#include "Core/States/LoadSceneState.h"
#include "Core/States/StartGameState.h"
#include "Hollin/SceneLoading/SceneNames.h"

namespace Core::States
{
using Hollin::SceneLoading::LoadSceneMode;
using Hollin::SceneLoading::LoadScenePayload;
namespace SceneNames = Hollin::SceneLoading::SceneNames;

Engine::Task<> GameplayRootState::EnterAsync(GameplayPayload payload)
{
    // The locked pointer lives in the coroutine frame and keeps the machine alive across all the
    // waits; if the machine is already gone, nothing is loaded.
    auto machine = StateMachine.lock();
    if (!machine)
    {
        co_return;
    }
    LoadScenePayload gameplayScene(SceneNames::Gameplay, LoadSceneMode::Additive, true);
    LoadScenePayload uiScene(SceneNames::GameplayUI, LoadSceneMode::Additive, false);

    // Each enter is named before it is awaited: a temporary in a co_await expression is not safe with g++ 12.
    auto loadGameplay = machine->Enter<LoadSceneState>(gameplayScene);
    co_await loadGameplay;
    auto installGameplay =
        machine->Enter<GameplayContextInstallState>(GameplayInstallPayload(SceneNames::Gameplay, payload.LevelConfig));
    co_await installGameplay;
    auto loadUi = machine->Enter<LoadSceneState>(uiScene);
    co_await loadUi;
    auto installUi = machine->Enter<GameplayUIContextInstallState>(ContextInstallPayload(SceneNames::GameplayUI));
    co_await installUi;
    // Entered before the game starts, so the state whose exit resets the factory override is
    // already in place when play begins.
    auto waitForExit = machine->Enter<GameplayWaitForExitState>(std::vector<LoadScenePayload>{gameplayScene, uiScene});
    co_await waitForExit;
    auto startGame = machine->Enter<StartGameState>(payload);
    co_await startGame;
}
} // namespace Core::States
