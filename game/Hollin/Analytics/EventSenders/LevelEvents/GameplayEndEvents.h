/*
 * Declares the listener that reports how a level ended. It keeps no state of its own between
 * calls: the mission values come from the helper filled at game start, and the tutorial flag is
 * asked for at the moment of the report.
 */
#pragma once

#include <memory>

#include "Core/GameLoop/ILevelEndListener.h"
#include "Hollin/Analytics/Base/EventData/EventData.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataHelper.h"
#include "Tutorials/Service/ITutorialsService.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Reports a level's end: the publisher's mission result, then "level_completed" or "level_fail".
class GameplayEndEvents : public Core::GameLoop::ILevelEndListener
{
public:
    using Inject =
        Engine::DI::Ctor<std::shared_ptr<IAnalyticsService>, std::shared_ptr<Tutorials::Service::ITutorialsService>,
                         std::shared_ptr<GameplayAdditionalDataHelper>>;

    // All three pointers must be non-null, since they are dereferenced without a check when the
    // level ends.
    GameplayEndEvents(std::shared_ptr<IAnalyticsService> analytics,
                      std::shared_ptr<Tutorials::Service::ITutorialsService> tutorialService,
                      std::shared_ptr<GameplayAdditionalDataHelper> missionDataHelper)
        : _analytics(std::move(analytics)), _tutorialService(std::move(tutorialService)),
          _missionDataHelper(std::move(missionDataHelper))
    {
    }

    [[nodiscard]] int Order() const override { return 0; }
    void OnGameOver(Core::GameLoop::LevelEndResult result) override;

    // The result's member name ("Win", "Lose", ...).
    [[nodiscard]] static const char* ResultName(Core::GameLoop::LevelEndResult result);

private:
    // Does not return null: a result without a mission event of its own gets a custom event.
    [[nodiscard]] EventDataPtr BuildMissionEvent(Core::GameLoop::LevelEndResult result) const;

    std::shared_ptr<IAnalyticsService> _analytics;
    std::shared_ptr<Tutorials::Service::ITutorialsService> _tutorialService;
    // Must be the same instance that received OnGameStart for this level; another one would report
    // an empty mission id and measure the time from zero.
    std::shared_ptr<GameplayAdditionalDataHelper> _missionDataHelper;
};
} // namespace Hollin::Analytics
