#pragma once

#include <string>
#include <vector>

#include "Hollin/Analytics/Base/EventData/EventData.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"

namespace Testing
{
// An analytics channel that keeps every event logged on it.
class RecordingAnalyticsChannel : public Hollin::Analytics::IAnalyticsProvider
{
public:
    [[nodiscard]] EventHookView BeforeSendingEvent() override { return _hook; }
    Engine::Task<> Init(Hollin::Analytics::AnalyticsService& /*service*/, bool /*isDebug*/) override
    {
        return Engine::CompletedTask();
    }
    void LogEvent(const Hollin::Analytics::EventDataPtr& eventData) override { Events.push_back(eventData); }

    // The "uiName" parameter of each recorded "ui_interaction" event with the given action, in order.
    [[nodiscard]] std::vector<std::string> UiNames(const std::string& action) const
    {
        std::vector<std::string> names;
        for (const auto& event : Events)
        {
            if (event->EventName() != "ui_interaction")
            {
                continue;
            }
            const auto parameters = event->ToDictionary();
            if (parameters->value("uiAction", "") == action)
            {
                names.push_back(parameters->value("uiName", ""));
            }
        }
        return names;
    }

    std::vector<Hollin::Analytics::EventDataPtr> Events;

private:
    EventHook _hook;
};

// The analytics service of interface tests: both channels record what they get.
class RecordingAnalytics : public Hollin::Analytics::IAnalyticsService
{
public:
    [[nodiscard]] Hollin::Analytics::IAnalyticsProvider& Quarlo() override { return QuarloSent; }
    [[nodiscard]] Hollin::Analytics::IAnalyticsProvider& AppMetrica() override { return AppMetricaSent; }
    void InitProvidersAndSendCachedEvents() override {}

    RecordingAnalyticsChannel QuarloSent;
    RecordingAnalyticsChannel AppMetricaSent;
};
} // namespace Testing
