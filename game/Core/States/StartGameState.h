/*
 * Joins the loading screen and the gameplay loop at the moment a level begins. The constructor
 * stores both shared services, and EnterAsync uses them with the level configuration carried by
 * the payload.
 */
#pragma once

#include <memory>

#include "Core/GameLoop/GameplayLoopController.h"
#include "Core/States/GameplayPayload.h"
#include "Hollin/SceneLoading/LoadingScreen.h"
#include "Hollin/StateMachine/IEnterableState.h"
#include "engine/DI/Ctor.h"

namespace Core::States
{
// Starts hiding the loading screen and, without waiting for it, starts the level's stage loop.
class StartGameState : public Hollin::StateMachine::IEnterableState<GameplayPayload>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<GameLoop::GameplayLoopController>,
                                    std::shared_ptr<Hollin::SceneLoading::LoadingScreen>>;

    // The parameters keep the order of the types in Inject, so a change to one list needs the same
    // change to the other.
    StartGameState(std::shared_ptr<GameLoop::GameplayLoopController> loopController,
                   std::shared_ptr<Hollin::SceneLoading::LoadingScreen> loadingScreen);

    Engine::Task<> EnterAsync(GameplayPayload payload) override;

private:
    std::shared_ptr<GameLoop::GameplayLoopController> _loopController;
    std::shared_ptr<Hollin::SceneLoading::LoadingScreen> _loadingScreen;
};
} // namespace Core::States
