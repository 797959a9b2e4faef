/*
 * Registers the statistics record as non-lazy, so it is created without waiting for someone to ask
 * for it.
 */
#include "Hollin/Analytics/AnalyticsInstallState.h"

#include "Hollin/Analytics/AnalyticsStats.h"
#include "engine/DI/Container.h"

namespace Hollin::Analytics
{
void AnalyticsInstallState::PreInstallComponents(Engine::DI::Container& container)
{
    container.Bind<AnalyticsStats>().NonLazy();
}
} // namespace Hollin::Analytics
