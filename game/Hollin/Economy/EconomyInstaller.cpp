/*
 * Sets up the economy services in the container, with one sorter handed to the products service.
 */
#include "Hollin/Economy/EconomyInstaller.h"

#include <memory>

#include "Hollin/Economy/AnalyticsOnlyProductManager.h"
#include "Hollin/Economy/EconomyService.h"
#include "Hollin/Economy/ProductsService.h"
#include "Hollin/Economy/ResourceSorter.h"
#include "engine/DI/Container.h"

namespace Hollin::Economy
{
void EconomyInstaller::InstallBindings(Engine::DI::Container& container)
{
    std::shared_ptr<IResourcesSorter> sorter = std::make_shared<ResourceSorter>();
    container.Bind<AnalyticsOnlyProductManager>().As<IProductManager>();
    // This builds the products service at once, so the analytics-only manager has to be bound
    // above it to be among the managers it receives.
    auto productsService = container.Instantiate<ProductsService>(sorter);
    container.Bind<EconomyService>().FromInstance(std::make_shared<EconomyService>(productsService));
}
} // namespace Hollin::Economy
