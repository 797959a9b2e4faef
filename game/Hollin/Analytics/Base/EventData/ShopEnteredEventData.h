/*
 * Records the opening of a shop by its name, id and type, under the event name "shop_entered". The
 * same three texts are available as parameters from ToDictionary() and one by one through the
 * getters, so code holding the event need not look up keys.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// A shop opened.
class ShopEnteredEventData : public EventData
{
public:
    // The order is name, id, type; all three are strings, so a swap still compiles.
    ShopEnteredEventData(std::string shopName, std::string shopId, std::string shopType,
                         AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _shopName(std::move(shopName)), _shopId(std::move(shopId)),
          _shopType(std::move(shopType))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "shop_entered"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // An empty text is still written, so all three keys are present in every result.
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["shopName"] = _shopName;
        (*parameters)["shopId"] = _shopId;
        (*parameters)["shopType"] = _shopType;
        return parameters;
    }

    [[nodiscard]] const std::string& ShopName() const { return _shopName; }
    [[nodiscard]] const std::string& ShopId() const { return _shopId; }
    [[nodiscard]] const std::string& ShopType() const { return _shopType; }

private:
    std::string _shopName;
    std::string _shopId;
    std::string _shopType;
};
} // namespace Hollin::Analytics
