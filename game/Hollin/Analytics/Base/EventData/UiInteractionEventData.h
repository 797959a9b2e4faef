/*
 * Describes one interaction with the interface by element name, action, type and location, all
 * free text chosen by the sender. ToDictionary() exposes the four values under camelCase keys, and
 * the base class carries the additional data separately.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// A press or an opening in the interface.
class UiInteractionEventData : public EventData
{
public:
    // The argument order is name, action, type, location, which differs from the order in which
    // the keys are written below; follow this one when calling.
    UiInteractionEventData(std::string uiName, std::string uiAction, std::string uiType, std::string uiLocation,
                           AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _uiName(std::move(uiName)), _uiAction(std::move(uiAction)),
          _uiType(std::move(uiType)), _uiLocation(std::move(uiLocation))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "ui_interaction"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["uiAction"] = _uiAction;
        (*parameters)["uiName"] = _uiName;
        (*parameters)["uiLocation"] = _uiLocation;
        (*parameters)["uiType"] = _uiType;
        return parameters;
    }

private:
    std::string _uiName;
    std::string _uiAction;
    std::string _uiType;
    std::string _uiLocation;
};
} // namespace Hollin::Analytics
