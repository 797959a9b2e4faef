#include "Hollin/Analytics/Boot/AnalyticsInstaller.h"

#include <vector>

#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"
#include "Hollin/Analytics/Base/ProviderBase/CompositeAnalyticsProvider.h"
#include "Hollin/Analytics/Boot/DiContainerExtensions.h"
#include "Hollin/Analytics/SdkProviders/AnalyticsSdkKeys.h"
#include "Hollin/Analytics/SdkProviders/AppmetricaProvider.h"
#include "Hollin/Analytics/SdkProviders/AppsflyerProvider.h"
#include "Hollin/Analytics/SdkProviders/ByteBrewProvider.h"
#include "Hollin/Analytics/SdkProviders/LocalAppmetricaSdk.h"
#include "Hollin/Analytics/SdkProviders/LocalAppsflyerSdk.h"
#include "Hollin/Analytics/SdkProviders/LocalByteBrewSdk.h"
#include "engine/DI/Container.h"

namespace Hollin::Analytics
{
Engine::Task<> AnalyticsInstaller::InstallAsync(std::shared_ptr<Engine::DI::Container> container)
{
    auto creating = CreateService(container);
    AnalyticsService* service = co_await creating;
    container->Bind<AnalyticsService>().As<IAnalyticsService>().FromInstance(*service).NonLazy();
    BindSdks(*container);
    RegisterProviders(*service, *container);
}

Engine::Task<AnalyticsService*> AnalyticsInstaller::CreateService(std::shared_ptr<Engine::DI::Container> container)
{
    return DiContainerExtensions::InstantiateSingletonFromPath<AnalyticsService>(std::move(container), PrefabPath);
}

void AnalyticsInstaller::BindSdks(Engine::DI::Container& container)
{
    if (!container.HasBinding<AnalyticsSdkKeys>())
    {
        container.Bind<AnalyticsSdkKeys>().FromInstance(std::make_shared<AnalyticsSdkKeys>(AnalyticsSdkKeys::Load()));
    }
    if (!container.HasBinding<IAppmetricaSdk>())
    {
        container.Bind<LocalAppmetricaSdk>().As<IAppmetricaSdk>();
    }
    if (!container.HasBinding<IByteBrewSdk>())
    {
        container.Bind<LocalByteBrewSdk>().As<IByteBrewSdk>();
    }
    if (!container.HasBinding<IAppsflyerSdk>())
    {
        container.Bind<LocalAppsflyerSdk>().As<IAppsflyerSdk>();
    }
}

void AnalyticsInstaller::RegisterProviders(AnalyticsService& service, Engine::DI::Container& container)
{
    service.SetQuarlo(std::make_shared<CompositeAnalyticsProvider>());
    std::vector<std::shared_ptr<IAnalyticsProvider>> appMetrica;
    appMetrica.push_back(container.Instantiate<AppmetricaProvider>());
    appMetrica.push_back(container.Instantiate<ByteBrewProvider>());
    service.SetAppMetrica(std::make_shared<CompositeAnalyticsProvider>(std::move(appMetrica)));
    std::vector<std::shared_ptr<IAnalyticsProvider>> initOnly;
    initOnly.push_back(container.Instantiate<AppsflyerProvider>());
    service.SetInitOnly(std::make_shared<CompositeAnalyticsProvider>(std::move(initOnly)));
}
} // namespace Hollin::Analytics
