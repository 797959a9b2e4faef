/*
 * Turns a won level into a trigger event by planting a listener in a container that is being
 * installed. While subscribed, the trigger watches states about to be entered and gives each
 * gameplay install state a one-time PreInstall handler. That handler binds the listener, which
 * calls back into TryTrigger on a win through the shared cell _self.
 */
#include "Tutorials/Tutorial/Triggers/AnyLevelCompletedTrigger.h"

#include "Core/States/GameplayContextInstallState.h"
#include "engine/DI/Container.h"

namespace Tutorials::Tutorial
{
AnyLevelCompletedTrigger::AnyLevelCompletedTrigger(std::shared_ptr<Hollin::StateMachine::IStateMachine> stateMachine)
    : _stateMachine(std::move(stateMachine)), _self(std::make_shared<AnyLevelCompletedTrigger*>(this))
{
}

AnyLevelCompletedTrigger::~AnyLevelCompletedTrigger()
{
    *_self = nullptr;
}

void AnyLevelCompletedTrigger::SubscribeForEvents()
{
    _subscription = _stateMachine->Entering().Subscribe(
        [this](const std::shared_ptr<Hollin::StateMachine::IState>& state) { OnEntering(state); });
}

void AnyLevelCompletedTrigger::Dispose()
{
    _subscription.Reset();
}

void AnyLevelCompletedTrigger::OnEntering(const std::shared_ptr<Hollin::StateMachine::IState>& state)
{
    auto install = std::dynamic_pointer_cast<Core::States::GameplayContextInstallState>(state);
    if (!install)
    {
        return;
    }
    // Add returns the token only after the handler is built, yet the handler needs it to remove
    // itself, so both share this heap cell.
    auto handler = std::make_shared<Engine::EventToken>();
    // Weak because the state's own event stores the handler: a strong pointer would make the state
    // keep itself alive.
    std::weak_ptr<Core::States::GameplayContextInstallState> weakInstall = install;
    std::weak_ptr<AnyLevelCompletedTrigger*> self = _self;
    *handler = install->PreInstall.Add(
        [handler, weakInstall, self](Engine::DI::Container& container)
        {
            if (!container.HasBinding<SimpleResultListener>())
            {
                auto onTriggered = [self]
                {
                    if (auto trigger = self.lock(); trigger && *trigger != nullptr)
                    {
                        (*trigger)->TryTrigger();
                    }
                };
                container.Bind<SimpleResultListener>().As<Core::GameLoop::ILevelEndListener>().FromInstance(
                    std::make_shared<SimpleResultListener>(onTriggered, Core::GameLoop::LevelEndResult::Win));
            }
            if (auto live = weakInstall.lock())
            {
                live->PreInstall.Remove(*handler);
            }
        });
}
} // namespace Tutorials::Tutorial
