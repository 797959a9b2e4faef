/*
 * Records the use of a skill and its outcome under the event name "skill_used". Only the id and
 * name become parameters; code that needs the outcome must hold this type and call its getters.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// A skill used; success and failure reason are kept on the event, not among its parameters.
class SkillUsedEventData : public EventData
{
public:
    // The outcome and the reason are independent here: a reason passed along with success is kept
    // as it is.
    SkillUsedEventData(std::string id, std::string name, bool success, std::string failureReason,
                       AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _id(std::move(id)), _name(std::move(name)), _success(success),
          _failureReason(std::move(failureReason))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "skill_used"; }
    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // The keys are "skill_id" and "skill_name", whereas SkillUpgradedEventData writes
        // "skillId" and "skillName", so the two results cannot be read with the same keys.
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["skill_id"] = _id;
        (*parameters)["skill_name"] = _name;
        return parameters;
    }

    [[nodiscard]] bool Success() const { return _success; }
    [[nodiscard]] const std::string& FailureReason() const { return _failureReason; }

private:
    std::string _id;
    std::string _name;
    bool _success;
    std::string _failureReason;
};
} // namespace Hollin::Analytics
