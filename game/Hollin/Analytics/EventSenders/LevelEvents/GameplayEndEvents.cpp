/*
 * Turns the result of a level into two events, one for the publisher and one for AppMetrica. The
 * publisher's event type depends on the result, chosen in BuildMissionEvent, while AppMetrica is
 * told only completed or failed, with the result name as the reason for a failure. Level number,
 * attempts and elapsed time come from the shared mission data helper, which must have seen the
 * game start first.
 */
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayEndEvents.h"

#include <string>

#include <fmt/format.h>

#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionAbandonedEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionCompletedEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionFailedEventData.h"
#include "Hollin/Analytics/Base/EventNames/EventNames.h"
#include "Hollin/Analytics/EventSenders/SenderGuard.h"
#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
using Core::GameLoop::LevelEndResult;

void GameplayEndEvents::OnGameOver(LevelEndResult result)
{
    SenderGuard::Run(
        "GameplayEndEvents",
        [&]
        {
            _analytics->Quarlo().LogEvent(BuildMissionEvent(result));

            auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
            // Only Win counts as completed here. Abandon, for example, reaches the publisher as an
            // abandoned mission but AppMetrica as a failed level with the reason "Abandon".
            const bool won = result == LevelEndResult::Win;
            (*parameters)[EventNames::Appmetrica::GAMEPLAY_LEVEL] = std::to_string(_missionDataHelper->MissionNumber);
            if (!won)
            {
                // The dictionary holds JSON values: the result travels as its member name, as providers write it.
                (*parameters)[EventNames::Appmetrica::Reason] = ResultName(result);
            }
            (*parameters)[EventNames::Appmetrica::TimeSpent] = _missionDataHelper->TimeSpent();
            _analytics->AppMetrica().LogEvent(std::make_shared<CustomEventData>(
                won ? EventNames::Appmetrica::LEVEL_COMPLETED : EventNames::Appmetrica::LEVEL_FAILED, parameters));
        });
}

EventDataPtr GameplayEndEvents::BuildMissionEvent(LevelEndResult result) const
{
    const auto& mission = *_missionDataHelper;
    const bool tutorial = _tutorialService->IsTutorialRunning();
    auto data = std::make_shared<AnalyticsData>(AnalyticsData::object());
    switch (result)
    {
    case LevelEndResult::Win:
        return std::make_shared<MissionCompletedEventData>(tutorial, mission.MissionId, mission.MissionName,
                                                           mission.MissionType, mission.Attempts, data);
    // A restart is reported as a failed mission too; the result name passed along, "Lose" or
    // "Restart", is what tells the two apart.
    case LevelEndResult::Lose:
    case LevelEndResult::Restart:
        return std::make_shared<MissionFailedEventData>(tutorial, mission.MissionId, mission.MissionName,
                                                        mission.MissionType, mission.Attempts, ResultName(result),
                                                        data);
    case LevelEndResult::Abandon:
        return std::make_shared<MissionAbandonedEventData>(tutorial, mission.MissionId, mission.MissionName,
                                                           mission.MissionType, mission.Attempts, data);
    // Incomplete and values outside the enum end here. The error is logged and an event is still
    // returned, "Game_Incomplete" for instance, so the caller has something to send in every case.
    default:
        Engine::Log::ErrorF("Failed to Build Event Data For Result: {0}", ResultName(result));
        return std::make_shared<CustomEventData>(fmt::format("Game_{0}", ResultName(result)));
    }
}

// Returns string literals, so the pointer stays valid for the whole run and needs no owner. These
// names are sent in events, so changing one changes the reported data.
const char* GameplayEndEvents::ResultName(LevelEndResult result)
{
    switch (result)
    {
    case LevelEndResult::Incomplete:
        return "Incomplete";
    case LevelEndResult::Win:
        return "Win";
    case LevelEndResult::Lose:
        return "Lose";
    case LevelEndResult::Abandon:
        return "Abandon";
    case LevelEndResult::Restart:
        return "Restart";
    }
    // Reached only by a value that matches no case, such as a number cast to the enum.
    return "Unknown";
}
} // namespace Hollin::Analytics
