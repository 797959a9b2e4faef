/*
 * Sends one AppMetrica event per stage start, built from the helper's level number and the
 * publisher's stage number; the arguments of the call are not used.
 */
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayStepEvents.h"

#include <fmt/format.h>

#include "Hollin/Analytics/Base/EventData/CustomEventData.h"
#include "Hollin/Analytics/Base/EventNames/EventNames.h"
#include "Hollin/Analytics/EventSenders/SenderGuard.h"

namespace Hollin::Analytics
{
void GameplayStepEvents::OnStageStart(Core::GameLoop::GameplayStage /*stage*/,
                                      const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/)
{
    SenderGuard::Run("GameplayStepEvents",
                     [&]
                     {
                         // The lock keeps the stage info alive until the event is sent; if it is
                         // already gone, nothing is reported.
                         auto stageInfo = _stageInfo.lock();
                         if (!stageInfo)
                         {
                             return;
                         }
                         // Level 12 at stage number 3 is sent as "12_3".
                         auto parameters = std::make_shared<AnalyticsData>(AnalyticsData::object());
                         (*parameters)[EventNames::Appmetrica::GAMEPLAY_LEVEL] =
                             fmt::format("{0}_{1}", _missionDataHelper->MissionNumber, stageInfo->StageNumber());
                         _analytics->AppMetrica().LogEvent(
                             std::make_shared<CustomEventData>(EventNames::Appmetrica::LEVEL_STEP, parameters));
                     });
}
} // namespace Hollin::Analytics
