#pragma once

#include <string>
#include <utility>

#include "Hollin/Analytics/Base/EventData/MissionEventData.h"

namespace Hollin::Analytics
{
// A mission lost or restarted; the reason is kept on the event but is not among its parameters.
class MissionFailedEventData : public MissionEventData
{
public:
    MissionFailedEventData(bool isTutorial, std::string missionId, std::string missionName, std::string missionType,
                           int missionAttempt, std::string failReason, AnalyticsDataPtr additionalData = nullptr)
        : MissionEventData(isTutorial, std::move(missionId), std::move(missionName), std::move(missionType),
                           missionAttempt, std::move(additionalData)),
          _failReason(std::move(failReason))
    {
    }

    [[nodiscard]] std::string EventName() const override { return "mission_failed"; }
    [[nodiscard]] const std::string& FailReason() const { return _failReason; }

private:
    std::string _failReason;
};
} // namespace Hollin::Analytics
