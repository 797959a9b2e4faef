#include "Hollin/Analytics/Base/ProviderBase/AnalyticsService.h"

#include <stdexcept>

namespace Hollin::Analytics
{
void AnalyticsService::InitProvidersAndSendCachedEvents()
{
    InitProviders(_appMetrica, _initOnly, _quarlo, this).Forget();
}

Engine::Task<> AnalyticsService::InitProviders(std::shared_ptr<IAnalyticsProvider> appMetrica,
                                               std::shared_ptr<IAnalyticsProvider> initOnly,
                                               std::shared_ptr<IAnalyticsProvider> quarlo, AnalyticsService* service)
{
    // The two SDK channels start side by side; a failure of either is logged by its own dropped task.
    Require(appMetrica).Init(*service, false).Forget();
    Require(initOnly).Init(*service, false).Forget();
    auto quarloStart = Require(quarlo).Init(*service, false);
    co_await quarloStart;
}

IAnalyticsProvider& AnalyticsService::Require(const std::shared_ptr<IAnalyticsProvider>& channel)
{
    if (!channel)
    {
        throw std::logic_error("The analytics channels are not built yet");
    }
    return *channel;
}
} // namespace Hollin::Analytics
