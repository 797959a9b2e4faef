#pragma once

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsProvider.h"

namespace Hollin::Analytics
{
// Where game code logs analytics events: the publisher channel and the event-analytics channel.
class IAnalyticsService
{
public:
    virtual ~IAnalyticsService() = default;

    [[nodiscard]] virtual IAnalyticsProvider& Quarlo() = 0;
    [[nodiscard]] virtual IAnalyticsProvider& AppMetrica() = 0;
    // Starts the channels without blocking the caller; their cached events follow once they are up.
    virtual void InitProvidersAndSendCachedEvents() = 0;
};
} // namespace Hollin::Analytics
