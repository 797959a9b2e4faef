#pragma once

#include <memory>

#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Analytics/SdkProviders/ISocialSdk.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Starts the social SDK once and reports the application as activated; sends no events. No channel holds it.
class FacebookProvider : public IAnalyticsProvider
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<AnalyticsStats>, std::shared_ptr<ISocialSdk>>;

    FacebookProvider(std::shared_ptr<AnalyticsStats> stats, std::shared_ptr<ISocialSdk> sdk)
        : _stats(std::move(stats)), _sdk(std::move(sdk))
    {
    }

    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _beforeSendingEvent; }
    // A second start does nothing; the first completes once the SDK has started and the activation is reported.
    Engine::Task<> Init(AnalyticsService& service, bool isDebug) override;
    void LogEvent(const EventDataPtr& /*eventData*/) override {}

private:
    std::shared_ptr<AnalyticsStats> _stats;
    std::shared_ptr<ISocialSdk> _sdk;
    EventHook _beforeSendingEvent;
    bool _started = false;
};
} // namespace Hollin::Analytics
