/*
 * Runs the project-wide installation as one chain of awaited steps, some binding straight into the
 * container and others entered as states of the state machine. EnterAsync is fixed, and derived
 * states extend the chain through InstallAdditionalComponents and the two economy hooks. Several
 * steps take shared ownership of the container, so it must itself be owned by a shared_ptr.
 */
#include "Boot/BaseBootState.h"

#include "Boot/AssetLoadingInstallState.h"
#include "Boot/ConfigsInstallState.h"
#include "Boot/EventSystemInstallState.h"
#include "DebugObject/DebugObjectsSpawner.h"
#include "Hollin/AudioService/AudioServiceInstaller.h"
#include "Hollin/Economy/EconomyInstaller.h"
#include "Hollin/Services/GlobalTimeServiceInstaller.h"
#include "Hollin/StateMachine/IStateMachine.h"
#include "Hollin/Ui/PopupManager/Registry/PopupManagerRegistryInstaller.h"
#include "Hollin/Vibrations/VibrationsInstaller.h"
#include "Meta/MetaInstallState.h"
#include "Progress/ProgressInstallState.h"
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

// An override replaces the whole base installation unless it calls InstallBaseComponents itself,
// which lets it add steps before or after.
Engine::Task<> BaseBootState::InstallAdditionalComponents()
{
    return InstallBaseComponents();
}

Engine::Task<> BaseBootState::InstallBaseComponents()
{
    co_await _stateMachine.Enter<AssetLoadingInstallState>();
    DebugObject::DebugObjectsSpawner().InstallBindings(_container);
    // Named first: a braced temporary inside the awaited expression is destroyed twice by g++ 12.
    Meta::MetaInstallPayload tables{_container.shared_from_this()};
    Engine::Task<> installTables = _stateMachine.Enter<Meta::MetaInstallState>(std::move(tables));
    co_await installTables;
    co_await _stateMachine.Enter<ConfigsInstallState>(_container.shared_from_this());
    co_await _stateMachine.Enter<Progress::ProgressInstallState>(_container.shared_from_this());
    co_await InstallEconomy();
    Hollin::Ui::PopupManagerRegistryInstaller().InstallBindings(_container);
    co_await InstallMonoServices();
}

// Runs entirely before returning, so the hooks enclose the binding directly: the first can prepare
// what the installer needs, the second can use what it bound.
Engine::Task<> BaseBootState::InstallEconomy()
{
    OnBeforeEconomyInstall();
    Hollin::Economy::EconomyInstaller().InstallBindings(_container);
    OnAfterEconomyInstall();
    return Engine::CompletedTask();
}

Engine::Task<> BaseBootState::InstallMonoServices()
{
    std::vector<Engine::Task<>> both;
    both.push_back(_stateMachine.Enter<EventSystemInstallState>(_container.shared_from_this()));
    both.push_back(Hollin::AudioService::AudioServiceInstaller::InstallAsync(_container.shared_from_this()));
    // The two installations are awaited together, so neither may rely on the other having
    // finished; the vibrations are bound after both.
    co_await Engine::WhenAll(std::move(both));
    Hollin::Vibrations::VibrationsInstaller().InstallBindings(_container);
}
} // namespace Boot
