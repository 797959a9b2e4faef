#pragma once

#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// An event of any name whose parameters are its additional data.
class CustomEventData : public EventData
{
public:
    explicit CustomEventData(std::string eventName, AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _eventName(std::move(eventName))
    {
    }

    [[nodiscard]] std::string EventName() const override { return _eventName; }
    // The additional data itself, not a copy.
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override { return AdditionalData(); }

private:
    std::string _eventName;
};
} // namespace Hollin::Analytics
