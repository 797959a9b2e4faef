#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// One step in the life of an ad, for the publisher channel; the name is the unit's prefix and the action.
class AdEventData : public EventData
{
public:
    AdEventData(std::string network, std::string placement, int level, AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _network(std::move(network)), _placement(std::move(placement)),
          _level(level)
    {
    }

    [[nodiscard]] virtual std::string ActionType() const = 0;

    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["placement"] = _placement;
        (*parameters)["network"] = _network;
        (*parameters)["level"] = std::to_string(_level);
        return parameters;
    }

    [[nodiscard]] const std::string& Network() const { return _network; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    [[nodiscard]] int Level() const { return _level; }

private:
    std::string _network;
    std::string _placement;
    int _level;
};
} // namespace Hollin::Analytics
