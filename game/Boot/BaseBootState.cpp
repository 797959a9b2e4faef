#include "Boot/BaseBootState.h"

#include "Boot/AssetLoadingInstallState.h"
#include "Boot/ConfigsInstallState.h"
#include "Boot/EventSystemInstallState.h"
#include "DebugObject/DebugObjectsSpawner.h"
#include "Hollin/AudioService/AudioServiceInstaller.h"
#include "Hollin/Services/GlobalTimeServiceInstaller.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Hollin/Vibrations/VibrationsInstaller.h"
#include "engine/Async/WhenAll.h"
#include "engine/DI/Container.h"

namespace Boot
{
BaseBootState::BaseBootState(Engine::DI::Container& container, Hollin::StateMachine::IStateMachine& stateMachine)
    : _container(container), _stateMachine(stateMachine)
{
}

Engine::Task<> BaseBootState::EnterAsync()
{
    Hollin::Services::GlobalTimeServiceInstaller().InstallBindings(_container);
    co_await InstallAdditionalComponents();
}

Engine::Task<> BaseBootState::InstallAdditionalComponents()
{
    return InstallBaseComponents();
}

Engine::Task<> BaseBootState::InstallBaseComponents()
{
    co_await _stateMachine.Enter<AssetLoadingInstallState>();
    DebugObject::DebugObjectsSpawner().InstallBindings(_container);
    // The balance tables install here, once they exist.
    co_await _stateMachine.Enter<ConfigsInstallState>(_container.shared_from_this());
    // The saved progress installs here, once it exists.
    co_await InstallEconomy();
    // The popup registry installs here, once it exists.
    co_await InstallMonoServices();
}

Engine::Task<> BaseBootState::InstallEconomy()
{
    OnBeforeEconomyInstall();
    // The economy installs here, once it exists.
    OnAfterEconomyInstall();
    return Engine::CompletedTask();
}

Engine::Task<> BaseBootState::InstallMonoServices()
{
    std::vector<Engine::Task<>> both;
    both.push_back(_stateMachine.Enter<EventSystemInstallState>(_container.shared_from_this()));
    both.push_back(Hollin::AudioService::AudioServiceInstaller::InstallAsync(_container.shared_from_this()));
    co_await Engine::WhenAll(std::move(both));
    Hollin::Vibrations::VibrationsInstaller().InstallBindings(_container);
}
} // namespace Boot
