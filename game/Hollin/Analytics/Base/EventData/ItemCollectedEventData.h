#pragma once

#include <memory>
#include <string>

#include "Hollin/Analytics/Base/EventData/EventData.h"
#include "Hollin/Economy/CompletedTransaction.h"

namespace Hollin::Analytics
{
// A collection; the transaction's extra data travels as the event's additional data.
class ItemCollectedEventData : public EventData
{
public:
    explicit ItemCollectedEventData(const Economy::CompletedTransaction& transaction)
        : EventData(transaction.Metadata().AdditionalData())
    {
    }

    [[nodiscard]] std::string EventName() const override { return "item_collected"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        return std::make_shared<AnalyticsData>(AnalyticsData::object());
    }
};
} // namespace Hollin::Analytics
