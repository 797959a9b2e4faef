/*
 * Turns three level progress events into the checker's single Changed event. The constructor makes
 * the subscriptions, and each handler ends in RaiseChanged, so listeners are not told which of the
 * three occurred.
 */
#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/UserLevelDataChecker.h"

namespace Hollin::Analytics
{
UserLevelDataChecker::UserLevelDataChecker(std::shared_ptr<Progress::ILevelsProgress> levelsProgress)
    : _levelsProgress(std::move(levelsProgress))
{
    // The progress object is dereferenced at once, so it must not be null.
    _completedSubscription = _levelsProgress->LevelCompleted.Subscribe([this] { RaiseChanged(); });
    _updatedSubscription = _levelsProgress->Updated.Subscribe([this] { RaiseChanged(); });
    _reloadedSubscription = _levelsProgress->Reloaded.Subscribe([this] { RaiseChanged(); });
}

void UserLevelDataChecker::RaiseChanged()
{
    if (_changed.HasSubscribers())
    {
        _changed.Raise();
    }
}
} // namespace Hollin::Analytics
