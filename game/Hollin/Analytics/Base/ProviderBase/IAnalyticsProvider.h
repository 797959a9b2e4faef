#pragma once

#include "Hollin/Analytics/Base/EventData/EventData.h"
#include "engine/Async/Task.h"
#include "engine/Events/EventView.h"

namespace Hollin::Analytics
{
class AnalyticsService;

// A channel of the analytics service, or the adapter of one analytics SDK.
class IAnalyticsProvider
{
public:
    using EventHook = Engine::Event<const EventDataPtr&>;
    using EventHookView = Engine::EventView<const EventDataPtr&>;

    virtual ~IAnalyticsProvider() = default;

    // Raised with each event before it goes on; subscribers may change its additional data.
    [[nodiscard]] virtual EventHookView BeforeSendingEvent() = 0;
    // Starts the provider. SDK adapters look for their own SDK objects under the service's object.
    virtual Engine::Task<> Init(AnalyticsService& service, bool isDebug) = 0;
    virtual void LogEvent(const EventDataPtr& eventData) = 0;
};
} // namespace Hollin::Analytics
