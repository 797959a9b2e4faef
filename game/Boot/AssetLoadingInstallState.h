/*
 * Declares a boot state that holds the container by reference, so the container must outlive it;
 * Inject names the constructor's argument for dependency injection.
 */
#pragma once

#include "engine/DI/Container.h"
#include <memory>

#include "Hollin/StateMachine/IEnterableState.h"
#include "engine/DI/Ctor.h"

namespace Boot
{
// Installs the asset provider.
class AssetLoadingInstallState : public Hollin::StateMachine::IEnterableState<>
{
public:
    using Inject = Engine::DI::Ctor<Engine::DI::Container&>;

    explicit AssetLoadingInstallState(Engine::DI::Container& container) : _container(container) {}

    Engine::Task<> EnterAsync() override;

private:
    Engine::DI::Container& _container;
};
} // namespace Boot
