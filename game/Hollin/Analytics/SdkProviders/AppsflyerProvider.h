/*
 * Declares a provider whose work is all in Init, which hands the developer key to the SDK and
 * starts it together with its ad-revenue module.
 */
#pragma once

#include <memory>

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Analytics/SdkProviders/AnalyticsSdkKeys.h"
#include "Hollin/Analytics/SdkProviders/IAppsflyerSdk.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Starts the attribution SDK and its ad-revenue module; sends no events itself.
class AppsflyerProvider : public IAnalyticsProvider
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IAppsflyerSdk>, std::shared_ptr<AnalyticsSdkKeys>>;

    AppsflyerProvider(std::shared_ptr<IAppsflyerSdk> sdk, std::shared_ptr<AnalyticsSdkKeys> keys)
        : _sdk(std::move(sdk)), _keys(std::move(keys))
    {
    }

    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _beforeSendingEvent; }
    Engine::Task<> Init(AnalyticsService& service, bool isDebug) override;
    // Events routed here are dropped; the SDK's SendEvent and LogAdRevenue are not called by this
    // class.
    void LogEvent(const EventDataPtr& /*eventData*/) override {}

private:
    std::shared_ptr<IAppsflyerSdk> _sdk;
    // Read in Init rather than at construction, so the key used is the one held then.
    std::shared_ptr<AnalyticsSdkKeys> _keys;
    EventHook _beforeSendingEvent;
};
} // namespace Hollin::Analytics
