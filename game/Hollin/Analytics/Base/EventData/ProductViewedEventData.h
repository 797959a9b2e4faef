/*
 * Records which product was shown, by name and id, under the event name "product_viewed". Both
 * values can be read only through ToDictionary(), since the type has no getters for them.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// A product shown to the player.
class ProductViewedEventData : public EventData
{
public:
    // The name comes before the id here, and both are strings, so the compiler does not catch a
    // swap.
    ProductViewedEventData(std::string viewedProductName, std::string viewedProductID,
                           AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _viewedProductName(std::move(viewedProductName)),
          _viewedProductID(std::move(viewedProductID))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "product_viewed"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // These keys are camelCase, unlike the snake_case event name, and must keep that exact
        // spelling.
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["viewedProductId"] = _viewedProductID;
        (*parameters)["viewedProductName"] = _viewedProductName;
        return parameters;
    }

private:
    std::string _viewedProductName;
    std::string _viewedProductID;
};
} // namespace Hollin::Analytics
