/*
 * Describes an action done on an item as four texts fixed at construction. ToDictionary() writes
 * them out under snake_case keys, while the open additional data stays apart in the base class. A
 * reader that wants everything therefore has to take both dictionaries.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// An action on an item.
class ItemActionedEventData : public EventData
{
public:
    // Four neighbouring parameters share the type std::string, so swapped arguments compile and
    // only show up as wrong values.
    ItemActionedEventData(std::string action, std::string itemId, std::string itemName, std::string itemType,
                          AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _action(std::move(action)), _itemId(std::move(itemId)),
          _itemName(std::move(itemName)), _itemType(std::move(itemType))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "item_actioned"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // Built anew on each call, so a caller may extend the result without changing the event.
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["action"] = _action;
        (*parameters)["item_id"] = _itemId;
        (*parameters)["item_name"] = _itemName;
        (*parameters)["item_type"] = _itemType;
        return parameters;
    }

private:
    std::string _action;
    std::string _itemId;
    std::string _itemName;
    std::string _itemType;
};
} // namespace Hollin::Analytics
