#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Analytics/SdkProviders/AnalyticsSdkKeys.h"
#include "Hollin/Analytics/SdkProviders/IAppmetricaSdk.h"
#include "Hollin/Services/IApplicationEventsListener.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// The event-analytics SDK's adapter. Every event gets the install age and session number; the events it knows are
// sent as nested JSON along their parameter sequence, any other as one flat object.
class AppmetricaProvider : public IAnalyticsProvider, public std::enable_shared_from_this<AppmetricaProvider>
{
public:
    using Inject =
        Engine::DI::Ctor<std::shared_ptr<Services::IApplicationEventsListener>, std::shared_ptr<AnalyticsStats>,
                         std::shared_ptr<IAppmetricaSdk>, std::shared_ptr<AnalyticsSdkKeys>>;

    AppmetricaProvider(std::shared_ptr<Services::IApplicationEventsListener> applicationEvents,
                       std::shared_ptr<AnalyticsStats> stats, std::shared_ptr<IAppmetricaSdk> sdk,
                       std::shared_ptr<AnalyticsSdkKeys> keys);
    AppmetricaProvider(const AppmetricaProvider&) = delete;
    AppmetricaProvider& operator=(const AppmetricaProvider&) = delete;

    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _beforeSendingEvent; }
    Engine::Task<> Init(AnalyticsService& service, bool isDebug) override;
    // Adds "days_since_reg" and "session_number" to the event's own data; either already there fails the event.
    void LogEvent(const EventDataPtr& eventData) override;

    // The nested form, or nullopt when the name has no sequence or its last key is missing (logged).
    [[nodiscard]] std::optional<std::string> ToCascadedJson(const std::string& eventName,
                                                            const AnalyticsData& data) const;

private:
    static Engine::Task<> Activate(std::shared_ptr<IAppmetricaSdk> sdk, std::string apiKey,
                                   std::weak_ptr<AppmetricaProvider> self);
    void OnPaused(bool paused);

    std::shared_ptr<Services::IApplicationEventsListener> _applicationEvents;
    std::shared_ptr<AnalyticsStats> _stats;
    std::shared_ptr<IAppmetricaSdk> _sdk;
    std::shared_ptr<AnalyticsSdkKeys> _keys;
    std::map<std::string, std::vector<std::string>> _parameterSequences;
    EventHook _beforeSendingEvent;
    Engine::Subscription _pausedSubscription;
};
} // namespace Hollin::Analytics
