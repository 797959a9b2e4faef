/*
 * Gets the analytics service from its template, binds it in the container, then fills its three
 * channels with providers. Failures while binding SDKs or making providers are logged and cost
 * only the providers concerned, whereas a service that cannot be created fails the whole install.
 * SDK bindings have to be in place before the providers are instantiated, because the container
 * makes the providers.
 */
#include "Hollin/Analytics/Boot/AnalyticsInstaller.h"

#include <exception>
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
#include "Hollin/Analytics/SdkProviders/LocalQuarloProvider.h"
#include "engine/DI/Container.h"
#include "engine/DI/TypeNames.h"
#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
// Takes the shared_ptr by value: the coroutine's own copy keeps the container alive while it waits
// for the template.
Engine::Task<> AnalyticsInstaller::InstallAsync(std::shared_ptr<Engine::DI::Container> container)
{
    auto creating = CreateService(container);
    AnalyticsService* service = co_await creating;
    // Bound before the providers are made, so the container already knows the service when it
    // instantiates them.
    container->Bind<AnalyticsService>().As<IAnalyticsService>().FromInstance(*service).NonLazy();
    RegisterProviders(*service, *container);
}

Engine::Task<AnalyticsService*> AnalyticsInstaller::CreateService(std::shared_ptr<Engine::DI::Container> container)
{
    return DiContainerExtensions::InstantiateSingletonFromPath<AnalyticsService>(std::move(container), PrefabPath);
}

void AnalyticsInstaller::BindSdks(Engine::DI::Container& container)
{
    // Each check lets a binding made earlier win. The keys are loaded at once, not on first
    // resolve, so an exception from Load leaves this method before any local SDK is bound and ends
    // up in the catch of RegisterProviders.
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
    // The channels exist before anything below can fail, so that the senders created later always have somewhere
    // to log; a provider that cannot be made is left out of its channel.
    auto appMetrica = std::make_shared<CompositeAnalyticsProvider>();
    auto initOnly = std::make_shared<CompositeAnalyticsProvider>();
    service.SetQuarlo(std::make_shared<CompositeAnalyticsProvider>());
    service.SetAppMetrica(appMetrica);
    service.SetInitOnly(initOnly);
    try
    {
        BindSdks(container);
    }
    catch (const std::exception& exception)
    {
        Engine::Log::ErrorF("Analytics SDKs cannot be bound: {0}", exception.what());
        // The service keeps the three empty channels set above: events can still be logged, but no
        // provider receives them.
        return;
    }
    // A composite gets its providers when it is constructed, so each channel's list is gathered
    // first and the empty composite is replaced at the end. If ByteBrewProvider fails, for
    // example, the AppMetrica channel is built with AppmetricaProvider alone.
    std::vector<std::shared_ptr<IAnalyticsProvider>> quarloProviders;
    AddProvider<LocalQuarloProvider>(container, quarloProviders);
    std::vector<std::shared_ptr<IAnalyticsProvider>> appMetricaProviders;
    AddProvider<AppmetricaProvider>(container, appMetricaProviders);
    AddProvider<ByteBrewProvider>(container, appMetricaProviders);
    std::vector<std::shared_ptr<IAnalyticsProvider>> initOnlyProviders;
    AddProvider<AppsflyerProvider>(container, initOnlyProviders);
    service.SetQuarlo(std::make_shared<CompositeAnalyticsProvider>(std::move(quarloProviders)));
    service.SetAppMetrica(std::make_shared<CompositeAnalyticsProvider>(std::move(appMetricaProviders)));
    service.SetInitOnly(std::make_shared<CompositeAnalyticsProvider>(std::move(initOnlyProviders)));
}

// The body is in this source file, so only code here can instantiate the template.
template <class TProvider>
void AnalyticsInstaller::AddProvider(Engine::DI::Container& container,
                                     std::vector<std::shared_ptr<IAnalyticsProvider>>& providers)
{
    try
    {
        // Nothing is pushed when Instantiate throws, so the list never gets a null entry from a
        // failure.
        providers.push_back(container.Instantiate<TProvider>());
    }
    catch (const std::exception& exception)
    {
        Engine::Log::ErrorF("Analytics provider {0} cannot be made: {1}", Engine::DI::ShortTypeName<TProvider>(),
                            exception.what());
    }
}
} // namespace Hollin::Analytics
