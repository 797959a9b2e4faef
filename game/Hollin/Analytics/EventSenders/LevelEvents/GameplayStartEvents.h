/*
 * Declares the listener that reports a level's start from the data gathered by the mission data
 * helper. Both receive the same game start call, so their Order values decide whether the report
 * is right.
 */
#pragma once

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataHelper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Reports a level's start: the publisher's mission start, then "level_start".
class GameplayStartEvents : public Core::GameLoop::ILevelStartListener
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<GameplayAdditionalDataHelper>, std::shared_ptr<IAnalyticsService>,
                                    std::shared_ptr<Tutorials::Service::ITutorialsService>>;

    GameplayStartEvents(std::shared_ptr<GameplayAdditionalDataHelper> missionDataHelper,
                        std::shared_ptr<IAnalyticsService> analyticsService,
                        std::shared_ptr<Tutorials::Service::ITutorialsService> tutorialsService)
        : _missionDataHelper(std::move(missionDataHelper)), _analyticsService(std::move(analyticsService)),
          _tutorialsService(std::move(tutorialsService))
    {
    }

    // Must stay above the helper's order of 1. Run before the helper, this would send an empty
    // mission id and zero attempts.
    [[nodiscard]] int Order() const override { return 999; }
    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;

private:
    // The instance shared with the level's other listeners, which reads the level config on their
    // behalf.
    std::shared_ptr<GameplayAdditionalDataHelper> _missionDataHelper;
    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<Tutorials::Service::ITutorialsService> _tutorialsService;
};
} // namespace Hollin::Analytics
