/*
 * Forwards each analytics step of the boot to the installer that does the work and keeps no state
 * of its own, so the order of the steps is left to the caller.
 */
#include "Hollin/Analytics/Boot/AnalyticsBootstrapper.h"

#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"
#include "Hollin/Analytics/Boot/AnalyticsInstaller.h"
#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/QuarloAdditionalDataInstaller.h"
#include "engine/DI/Container.h"

namespace Hollin::Analytics
{
void AnalyticsBootstrapper::InstallStats(Engine::DI::Container& container)
{
    container.Bind<AnalyticsStats>();
}

Engine::Task<> AnalyticsBootstrapper::Install(std::shared_ptr<Engine::DI::Container> container)
{
    auto installing = AnalyticsInstaller::InstallAsync(std::move(container));
    // Resumes once the service is bound and its channels are built.
    co_await installing;
}

void AnalyticsBootstrapper::SubscribeForEvents(Engine::DI::Container& container)
{
    QuarloAdditionalDataInstaller().InstallBindings(container);
}
} // namespace Hollin::Analytics
