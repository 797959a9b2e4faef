/*
 * Decides what follows the boot by initialising the tutorial service and then asking it whether a
 * tutorial runs. With one running, a one-time completion handler brings up the menu only if this
 * state is still the current one.
 */
#pragma once

#include <memory>

#include "Hollin/StateMachine/IRootState.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Tutorials/Service/ITutorialEvents.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/DI/Ctor.h"

namespace Boot
{
// Hands over to the running tutorial or, when none runs, to the main menu.
class FirstSceneSelectionState : public Hollin::StateMachine::IRootState<>
{
public:
    using Inject =
        Engine::DI::Ctor<Hollin::StateMachine::IStateMachine&, std::shared_ptr<Tutorials::Service::ITutorialsService>,
                         std::shared_ptr<Tutorials::Service::ITutorialEvents>>;

    FirstSceneSelectionState(Hollin::StateMachine::IStateMachine& stateMachine,
                             std::shared_ptr<Tutorials::Service::ITutorialsService> tutorialsService,
                             std::shared_ptr<Tutorials::Service::ITutorialEvents> tutorialEvents);

    // The returned task is already complete on both paths, so awaiting it waits for neither menu
    // nor tutorial.
    Engine::Task<> EnterAsync() override;

private:
    // The completion handler keeps this machine's address, so the machine must outlive that
    // subscription too.
    Hollin::StateMachine::IStateMachine& _stateMachine;
    std::shared_ptr<Tutorials::Service::ITutorialsService> _tutorialsService;
    // The handler holds this weakly, so the subscription does not keep its own source alive.
    std::shared_ptr<Tutorials::Service::ITutorialEvents> _tutorialEvents;
};
} // namespace Boot
