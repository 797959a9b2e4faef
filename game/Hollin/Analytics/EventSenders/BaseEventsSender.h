#pragma once

#include <memory>
#include <utility>

#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"

namespace Hollin::Analytics
{
// Base of the plain-object event senders: the analytics service they log on.
class BaseEventsSender
{
public:
    virtual ~BaseEventsSender() = default;

protected:
    explicit BaseEventsSender(std::shared_ptr<IAnalyticsService> analytics) : Analytics(std::move(analytics)) {}

    std::shared_ptr<IAnalyticsService> Analytics;
};
} // namespace Hollin::Analytics
