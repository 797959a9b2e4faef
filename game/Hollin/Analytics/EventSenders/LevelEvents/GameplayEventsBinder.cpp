/*
 * Attaches analytics to each level by watching which state the state machine is entering. The
 * gameplay install state gets a callback that binds the mission data helper and the start and end
 * listeners. The start of the game then enters the patch state, which depends on that helper. The
 * UI install state gets a callback that registers the stage events with the level's publisher.
 */
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayEventsBinder.h"

#include "Core/GameLoop/ILevelEndListener.h"
#include "Core/GameLoop/ILevelStartListener.h"
#include "Core/States/GameplayContextInstallState.h"
#include "Core/States/GameplayUIContextInstallState.h"
#include "Core/States/StartGameState.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataHelper.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataPatchState.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayEndEvents.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayStartEvents.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayStepEvents.h"
#include "engine/Core/Kind.h"
#include "engine/DI/Container.h"

namespace Hollin::Analytics
{
// The machine is kept only weakly, and the parameter is copied rather than moved because the body
// still uses it.
GameplayEventsBinder::GameplayEventsBinder(std::shared_ptr<StateMachine::IStateMachine> stateMachine,
                                           std::shared_ptr<IAnalyticsService> analytics)
    : BaseEventsSender(std::move(analytics)), _stateMachine(stateMachine)
{
    _enteredSubscription = stateMachine->Entered().Subscribe([](const std::shared_ptr<StateMachine::IState>&) {});
    // Entering is the signal to use, because the callbacks must be on an install state before its
    // install runs.
    _enteringSubscription = stateMachine->Entering().Subscribe([this](const std::shared_ptr<StateMachine::IState>& s)
                                                               { OnStateEntering(s); });
}

void GameplayEventsBinder::OnStateEntering(const std::shared_ptr<StateMachine::IState>& state)
{
    if (!state)
    {
        return;
    }
    // The entering state's own class decides: a state derived from one of these is another state.
    if (Engine::IsExactly<Core::States::GameplayContextInstallState>(*state))
    {
        auto* install = Engine::KindCast<Core::States::GameplayContextInstallState>(state.get());
        // Add returns the token only after the lambda has been made, so the lambda holds a shared
        // slot that is filled afterwards and outlives this function.
        auto token = std::make_shared<Engine::EventToken>();
        *token = install->BeforePostInstall.Add(
            [install, token](Engine::DI::Container& container)
            {
                // The helper stands for all three bindings: if it is already bound, the listeners
                // are too, and binding them again would report each start and end twice.
                if (!container.HasBinding<GameplayAdditionalDataHelper>())
                {
                    container.Bind<GameplayAdditionalDataHelper>().As<Core::GameLoop::ILevelStartListener>();
                    container.Bind<GameplayStartEvents>().As<Core::GameLoop::ILevelStartListener>();
                    container.Bind<GameplayEndEvents>().As<Core::GameLoop::ILevelEndListener>();
                }
                // Runs once per entry; left in place, it would pile up on a state object that is
                // entered again. Keep it last, as removal may destroy this lambda and its
                // captures.
                install->BeforePostInstall.Remove(*token);
            });
    }
    else if (Engine::IsExactly<Core::States::StartGameState>(*state))
    {
        // If the machine is already gone, no patch state is entered.
        if (auto machine = _stateMachine.lock())
        {
            machine->Enter<GameplayAdditionalDataPatchState>().Forget();
        }
    }
    else if (Engine::IsExactly<Core::States::GameplayUIContextInstallState>(*state))
    {
        auto* uiInstall = Engine::KindCast<Core::States::GameplayUIContextInstallState>(state.get());
        // This callback is not removed after it runs, so it can fire again for the same level;
        // RegisterStepEvents filters the repeats.
        uiInstall->PostInstall.Add([this](Engine::DI::Container& container) { RegisterStepEvents(container); });
    }
}

void GameplayEventsBinder::RegisterStepEvents(Engine::DI::Container& container)
{
    auto publisher = container.Resolve<Core::GameLoop::GameplayStatePublisher>();
    // Comparing through lock() keeps a new publisher from being mistaken for a destroyed one that
    // had the same address.
    if (_stepEventsPublisher.lock() == publisher)
    {
        return;
    }
    _stepEventsPublisher = publisher;
    publisher->Register(
        std::shared_ptr<Core::GameLoop::IStageStartListener>(container.Instantiate<GameplayStepEvents>()));
}
} // namespace Hollin::Analytics
