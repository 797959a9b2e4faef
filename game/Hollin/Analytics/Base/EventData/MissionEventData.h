/*
 * Holds the fields shared by the mission events, which differ mainly in the name that each derived
 * type returns from EventName(). The fields can be read in two ways: ToDictionary() gives them as
 * text for sending, and the getters give them in their own types. Neither way includes the
 * additional data, which the base class keeps.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/EventData.h"

namespace Hollin::Analytics
{
// A mission (level or tutorial) event of the publisher channel.
class MissionEventData : public EventData
{
public:
    MissionEventData(bool isTutorial, std::string missionId, std::string missionName, std::string missionType,
                     int missionAttempt, AnalyticsDataPtr additionalData = nullptr)
        : EventData(std::move(additionalData)), _isTutorial(isTutorial), _missionId(std::move(missionId)),
          _missionName(std::move(missionName)), _missionType(std::move(missionType)), _missionAttempt(missionAttempt)
    {
    }

    [[nodiscard]] AnalyticsDataPtr ToDictionary() const override
    {
        // Every value is text, the flag and the attempt included: a tutorial on attempt 2 gives
        // "is_tutorial": "True" and "mission_attempt": "2".
        auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
        (*parameters)["is_tutorial"] = BoolText(_isTutorial);
        (*parameters)["mission_id"] = _missionId;
        (*parameters)["mission_name"] = _missionName;
        (*parameters)["mission_type"] = _missionType;
        (*parameters)["mission_attempt"] = std::to_string(_missionAttempt);
        return parameters;
    }

    [[nodiscard]] bool IsTutorial() const { return _isTutorial; }
    // The text getters return references into the event, so they are valid only while it lives.
    [[nodiscard]] const std::string& MissionId() const { return _missionId; }
    [[nodiscard]] const std::string& MissionName() const { return _missionName; }
    [[nodiscard]] const std::string& MissionType() const { return _missionType; }
    [[nodiscard]] int MissionAttempt() const { return _missionAttempt; }

private:
    bool _isTutorial;
    std::string _missionId;
    std::string _missionName;
    std::string _missionType;
    int _missionAttempt;
};
} // namespace Hollin::Analytics
