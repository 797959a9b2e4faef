/*
 * Declares a data checker that listens to level progress and passes its events on through Changed.
 * Listeners are expected to react by calling GetDatas, which returns an empty list here.
 */
#pragma once

#include <memory>
#include <vector>

#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/IDataChecker.h"
#include "Progress/ILevelsProgress.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// Follows the level progress; it contributes no data yet.
class UserLevelDataChecker : public IDataChecker
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::ILevelsProgress>>;

    explicit UserLevelDataChecker(std::shared_ptr<Progress::ILevelsProgress> levelsProgress);
    // Not copyable, because the subscribed handlers capture this and would keep pointing at the
    // source object.
    UserLevelDataChecker(const UserLevelDataChecker&) = delete;
    UserLevelDataChecker& operator=(const UserLevelDataChecker&) = delete;

    [[nodiscard]] Engine::EventView<> Changed() override { return _changed; }
    [[nodiscard]] std::vector<AdditionalDataInfo> GetDatas() const override { return {}; }

private:
    void RaiseChanged();

    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
    Engine::Event<> _changed;
    // Declared after _changed and _levelsProgress: members are destroyed in reverse order, so the
    // subscriptions go before what their handlers use.
    Engine::Subscription _completedSubscription;
    Engine::Subscription _updatedSubscription;
    Engine::Subscription _reloadedSubscription;
};
} // namespace Hollin::Analytics
