/*
 * Completes Init at once and appends each logged event to a file sink.
 */
#include "Hollin/Analytics/SdkProviders/LocalQuarloProvider.h"

namespace Hollin::Analytics
{
Engine::Task<> LocalQuarloProvider::Init(AnalyticsService& /*service*/, bool /*isDebug*/)
{
    return Engine::CompletedTask();
}

void LocalQuarloProvider::LogEvent(const EventDataPtr& eventData)
{
    // Both pointers are dereferenced unchecked, so an event must supply both dictionaries.
    _sink.Append({{"event", eventData->EventName()},
                  {"parameters", *eventData->ToDictionary()},
                  {"additional_data", *eventData->AdditionalData()}});
}
} // namespace Hollin::Analytics
