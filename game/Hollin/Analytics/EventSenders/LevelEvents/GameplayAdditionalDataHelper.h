#pragma once

#include <memory>
#include <string>

#include "Core/GameLoop/ILevelStartListener.h"
#include "Hollin/Analytics/Base/BaseData/AnalyticsData.h"
#include "Progress/ILevelsProgress.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// The mission data of the running level, shared by the level's analytics listeners; one per "Gameplay" container.
class GameplayAdditionalDataHelper : public Core::GameLoop::ILevelStartListener
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::ILevelsProgress>>;

    explicit GameplayAdditionalDataHelper(std::shared_ptr<Progress::ILevelsProgress> levelsProgress)
        : _levelsProgress(std::move(levelsProgress))
    {
    }

    [[nodiscard]] int Order() const override { return 1; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;

    // "mission_type", "mission_name", "mission_id" and "score", in that order.
    [[nodiscard]] AnalyticsDataPtr GetMissionData() const;
    // {"mission_data": the mission data followed by the given pairs}; a given key the mission data holds throws.
    [[nodiscard]] AnalyticsDataPtr BuildAdditionalData(const AnalyticsDataPtr& additionalData) const;

    std::string MissionId;
    std::string MissionType;
    std::string MissionName;
    int MissionNumber = 0;
    int Attempts = 0;
    float Score = 0.0f;
    float StartTime = 0.0f;
    // Game seconds since the level started, rounded half to even; the level's own pause does not stop them.
    [[nodiscard]] int TimeSpent() const;

private:
    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
};
} // namespace Hollin::Analytics
