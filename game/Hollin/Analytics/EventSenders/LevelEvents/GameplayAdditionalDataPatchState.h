#pragma once

#include <memory>

#include "Hollin/Analytics/Base/EventData/EventData.h"
#include "Hollin/Analytics/Base/ProviderBase/IAnalyticsService.h"
#include "Hollin/Analytics/EventSenders/LevelEvents/GameplayAdditionalDataHelper.h"
#include "Hollin/StateMachine/ISubState.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// From the game start until the level is left, adds the level's mission data to every event of the publisher
// channel; the event's own values win.
class GameplayAdditionalDataPatchState : public StateMachine::ISubState<>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IAnalyticsService>, std::shared_ptr<GameplayAdditionalDataHelper>>;

    GameplayAdditionalDataPatchState(std::shared_ptr<IAnalyticsService> analyticsService,
                                     std::shared_ptr<GameplayAdditionalDataHelper> additionalDataHelper)
        : _analyticsService(std::move(analyticsService)), _additionalDataHelper(std::move(additionalDataHelper))
    {
    }

    Engine::Task<> EnterAsync() override;
    Engine::Task<> ExitAsync() override;

private:
    void Patch(const EventDataPtr& eventData) const;

    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<GameplayAdditionalDataHelper> _additionalDataHelper;
    Engine::Subscription _hookSubscription;
};
} // namespace Hollin::Analytics
