/*
 * Describes a reached achievement as an event with a fixed name and two text parameters. The
 * additional data goes to the base class and isn't merged into the dictionary built here.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// An achievement reached.
class AchievementEventData : public EventData
{
public:
    AchievementEventData(std::string name, std::string id, AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _name(std::move(name)), _id(std::move(id))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "achievement"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // A new dictionary is built on each call, so a caller that changes the result doesn't
        // alter the event or later results.
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["achievementName"] = _name;
        (*parameters)["achievementId"] = _id;
        return parameters;
    }

private:
    std::string _name;
    std::string _id;
};
} // namespace Hollin::Analytics
