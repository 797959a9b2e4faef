/*
 * Sends the two start events of a level, first to the publisher and then to AppMetrica. Everything
 * about the mission is read from the shared helper, not from the level config passed in, so the
 * helper's own OnGameStart must already have run for this level.
 */
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayStartEvents.h"

#include <string>

#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/EventData/MissionStartedEventData.h"
#include "Hollin/Analytics/Base/EventNames/EventNames.h"
#include "Hollin/Analytics/EventSenders/SenderGuard.h"

namespace Hollin::Analytics
{
void GameplayStartEvents::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    SenderGuard::Run("GameplayStartEvents",
                     [&]
                     {
                         const auto& mission = *_missionDataHelper;
                         _analyticsService->Quarlo().LogEvent(std::make_shared<MissionStartedEventData>(
                             _tutorialsService->IsTutorialRunning(), mission.MissionId, mission.MissionName,
                             mission.MissionType, mission.Attempts));
                         // AppMetrica gets just the level number, written as text: level 12 is
                         // sent as "12".
                         auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
                         (*parameters)[EventNames::Appmetrica::GAMEPLAY_LEVEL] = std::to_string(mission.MissionNumber);
                         _analyticsService->AppMetrica().LogEvent(
                             std::make_shared<CustomEventData>(EventNames::Appmetrica::LEVEL_STARTED, parameters));
                     });
}
} // namespace Hollin::Analytics
