/*
 * Carries one free-form message as an event with a fixed name. Additional data is handed to the
 * base class and stays out of the dictionary.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// A developer's message.
class DebugEventData : public EventData
{
public:
    DebugEventData(std::string message, AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _message(std::move(message))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "debug_event"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // Built anew per call, so edits to the returned dictionary never reach the stored message.
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["message"] = _message;
        return parameters;
    }

private:
    std::string _message;
};
} // namespace Hollin::Analytics
