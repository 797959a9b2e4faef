#pragma once

#include <memory>
#include <string>

#include "Hollin/Analytics/Base/EventData/EventData.h"
#include "Hollin/Economy/CompletedTransaction.h"

namespace Hollin::Analytics
{
// A purchase; the transaction's extra data travels as the event's additional data.
class EconomyEventData : public EventData
{
public:
    explicit EconomyEventData(const Economy::CompletedTransaction& transaction)
        : EventData(transaction.Metadata().AdditionalData())
    {
    }

    [[nodiscard]] std::string EventName() const override { return "economy"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        return std::make_shared<AnalyticsData>(AnalyticsData::object());
    }
};
} // namespace Hollin::Analytics
