#pragma once

#include <memory>

#include "Hollin/StateMachine/IRootState.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "engine/DI/Container.h"
#include "engine/DI/Ctor.h"

namespace Boot
{
// The ordered install of the project-wide services and data; each step may use what the steps before it bound.
class BaseBootState : public Hollin::StateMachine::IRootState<>
{
public:
    // By reference: the machine holds its current root state, which must not hold the machine or its container.
    using Inject = Engine::DI::Ctor<Engine::DI::Container&, Hollin::StateMachine::IStateMachine&>;

    BaseBootState(Engine::DI::Container& container, Hollin::StateMachine::IStateMachine& stateMachine);

    Engine::Task<> EnterAsync() final;

protected:
    virtual Engine::Task<> InstallAdditionalComponents();
    virtual void OnBeforeEconomyInstall() {}
    virtual void OnAfterEconomyInstall() {}

    Engine::Task<> InstallBaseComponents();
    Engine::Task<> InstallEconomy();
    Engine::Task<> InstallMonoServices();

    [[nodiscard]] Engine::DI::Container& Container() const { return _container; }
    [[nodiscard]] Hollin::StateMachine::IStateMachine& StateMachine() const { return _stateMachine; }

private:
    Engine::DI::Container& _container;
    Hollin::StateMachine::IStateMachine& _stateMachine;
};
} // namespace Boot
