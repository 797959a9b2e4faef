#pragma once

#include <memory>

#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Core/GameLoop/IStageStartListener.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataHelper.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Reports every stage start as "level_step" with the level and the stage count joined, after every other listener.
class GameplayStepEvents : public Core::GameLoop::IStageStartListener
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<GameplayAdditionalDataHelper>, std::shared_ptr<IAnalyticsService>,
                                    std::shared_ptr<Core::GameLoop::IGameplayStageInfo>>;

    GameplayStepEvents(std::shared_ptr<GameplayAdditionalDataHelper> missionDataHelper,
                       std::shared_ptr<IAnalyticsService> analytics,
                       std::shared_ptr<Core::GameLoop::IGameplayStageInfo> stageInfo)
        : _missionDataHelper(std::move(missionDataHelper)), _analytics(std::move(analytics)),
          _stageInfo(std::move(stageInfo))
    {
    }

    [[nodiscard]] int Order() const override { return 9999999; }
    void OnStageStart(Core::GameLoop::GameplayStage stage,
                      const std::shared_ptr<Meta::ILevelWaveSettings>& wave) override;

private:
    std::shared_ptr<GameplayAdditionalDataHelper> _missionDataHelper;
    std::shared_ptr<IAnalyticsService> _analytics;
    // Weak: the stage info is the publisher that holds these events, and a strong hold would keep the level's
    // publisher and everything it reaches alive after the level.
    std::weak_ptr<Core::GameLoop::IGameplayStageInfo> _stageInfo;
};
} // namespace Hollin::Analytics
