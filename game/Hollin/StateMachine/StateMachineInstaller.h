#pragma once

#include "engine/DI/MonoInstaller.h"

namespace Hollin::StateMachine
{
// Binds the one state machine of the run, over a factory of the installing container.
class StateMachineInstaller : public Engine::DI::MonoInstaller
{
public:
    void InstallBindings(Engine::DI::Container& container) override;
};
} // namespace Hollin::StateMachine
