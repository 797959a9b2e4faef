#pragma once

#include <memory>

#include "Core/States/ContextInstallPayload.h"
#include "Core/States/ContextInstallState.h"
#include "engine/DI/Ctor.h"

namespace Core::States
{
// Installs the "GameplayUI" container; the scene's installers and the event subscribers do all its binding.
class GameplayUIContextInstallState : public ContextInstallState<ContextInstallPayload>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::StateMachine::IStateFactoryOverride>, Engine::Runtime&>;
    using ContextInstallState::ContextInstallState;

protected:
    void OnPreInstall() override {}
    void OnPostInstall() override {}
};
} // namespace Core::States
