/*
 * Ties the analytics install to entering and leaving one boot state, with the container as the
 * only thing shared between the two calls.
 */
#include "Hollin/Analytics/Boot/AnalyticsInstallState.h"

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Analytics/Boot/AnalyticsBootstrapper.h"
#include "Hollin/Analytics/EventSenders/Installers/EventSendersInstaller.h"

namespace Hollin::Analytics
{
void AnalyticsInstallState::PreInstallComponents(Engine::DI::Container& container)
{
    AnalyticsBootstrapper::InstallStats(container);
}

Engine::Task<> AnalyticsInstallState::EnterAsync()
{
    // The container must already be owned by a shared_ptr, or shared_from_this throws.
    auto installing = AnalyticsBootstrapper::Install(_container.shared_from_this());
    co_await installing;
}

Engine::Task<> AnalyticsInstallState::ExitAsync()
{
    AnalyticsBootstrapper::SubscribeForEvents(_container);
    // Resolves the binding that EnterAsync made, so enter must have finished.
    _container.Resolve<IAnalyticsService>()->InitProvidersAndSendCachedEvents();
    EventSendersInstaller::Install(_container);
    return Engine::CompletedTask();
}
} // namespace Hollin::Analytics
