/*
 * Initialises the attribution SDK with its key, sets both debug flags before either module starts,
 * and returns an already completed task.
 */
#include "Hollin/Analytics/SdkProviders/AppsflyerProvider.h"

#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
Engine::Task<> AppsflyerProvider::Init(AnalyticsService& /*service*/, bool isDebug)
{
    _sdk->InitSdk(_keys->AppsflyerDevKey, "");
    _sdk->SetIsDebug(isDebug);
    _sdk->AdRevenueSetIsDebug(isDebug);
    _sdk->StartSdk();
    _sdk->AdRevenueStart();
    Engine::Log::Info("Appsflyer Initialized");
    return Engine::CompletedTask();
}
} // namespace Hollin::Analytics
