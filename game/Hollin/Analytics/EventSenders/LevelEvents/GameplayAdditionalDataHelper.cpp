/*
 * Records the running level's identity at game start and turns it into JSON for analytics events.
 * OnGameStart has to run before the other methods are of use: until then the texts are empty and
 * the numbers zero. The fields are public and shared, so each build shows their current values.
 */
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataHelper.h"

#include <cmath>

#include <fmt/format.h>

#include "Hollin/Analytics/Base/EventNames/EventNames.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/AnalyticsMissionType.h"
#include "Hollin/Utils/Array/DictionaryExtensions.h"
#include "Meta/ILevelConfig.h"
#include "engine/Core/Time.h"

namespace Hollin::Analytics
{
void GameplayAdditionalDataHelper::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    const auto& stats = _levelsProgress->GetLevelStats(*levelConfig);
    // Level 12 gives the id "12" and the name "main_12".
    MissionNumber = levelConfig->Base().Number();
    MissionId = std::to_string(MissionNumber);
    MissionType = AnalyticsMissionType::LevelGameplay;
    MissionName = fmt::format("main_{0}", MissionNumber);
    // Copied, so the start and end events of one play report the same number even if the progress
    // changes in between.
    Attempts = stats.Attempts();
    Score = 0.0f;
    StartTime = static_cast<float>(Engine::Time::TimeSinceStart());
}

int GameplayAdditionalDataHelper::TimeSpent() const
{
    // 2.5 seconds gives 2 and 3.5 gives 4 in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<float>(Engine::Time::TimeSinceStart()) - StartTime));
}

AnalyticsDataPtr GameplayAdditionalDataHelper::GetMissionData() const
{
    auto data = std::make_shared<AnalyticsData>(AnalyticsData::object());
    (*data)["mission_type"] = MissionType;
    (*data)["mission_name"] = MissionName;
    (*data)["mission_id"] = MissionId;
    (*data)["score"] = Score;
    return data;
}

AnalyticsDataPtr GameplayAdditionalDataHelper::BuildAdditionalData(const AnalyticsDataPtr& additionalData) const
{
    // A new object on each call, so moving out of it below empties nothing that others hold.
    auto missionData = GetMissionData();
    Utils::DictionaryExtensions::AddRange(*missionData, additionalData.get());
    auto result = std::make_shared<AnalyticsData>(AnalyticsData::object());
    (*result)[EventNames::Quarlo::MissionData] = std::move(*missionData);
    return result;
}
} // namespace Hollin::Analytics
