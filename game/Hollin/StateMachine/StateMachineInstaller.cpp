/*
 * Builds the state machine over a factory tied to the installing container, then binds it there
 * together with the utils that attach extra states.
 */
#include "Hollin/StateMachine/StateMachineInstaller.h"

#include "Hollin/StateMachine/StateFactory.h"
#include "Hollin/StateMachine/StateMachineUtils.h"
#include "Hollin/StateMachine/SubStateMachine.h"
#include "engine/DI/Container.h"

namespace Hollin::StateMachine
{
void StateMachineInstaller::InstallBindings(Engine::DI::Container& container)
{
    // The container must already be owned by a shared pointer here.
    auto factory = std::make_shared<StateFactory>(container.shared_from_this());
    auto machine = std::make_shared<SubStateMachine>(factory);
    container.BindInterfacesTo<SubStateMachine>().FromInstance(machine);
    container.Bind<StateMachineUtils>();
}
} // namespace Hollin::StateMachine
