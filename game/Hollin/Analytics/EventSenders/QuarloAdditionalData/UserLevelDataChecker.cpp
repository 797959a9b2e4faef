#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/UserLevelDataChecker.h"

namespace Hollin::Analytics
{
UserLevelDataChecker::UserLevelDataChecker(std::shared_ptr<Progress::ILevelsProgress> levelsProgress)
    : _levelsProgress(std::move(levelsProgress))
{
    _completedToken = _levelsProgress->LevelCompleted.Add([this] { RaiseChanged(); });
    _updatedToken = _levelsProgress->Updated.Add([this] { RaiseChanged(); });
    _reloadedToken = _levelsProgress->Reloaded.Add([this] { RaiseChanged(); });
}

UserLevelDataChecker::~UserLevelDataChecker()
{
    _levelsProgress->LevelCompleted.Remove(_completedToken);
    _levelsProgress->Updated.Remove(_updatedToken);
    _levelsProgress->Reloaded.Remove(_reloadedToken);
}

void UserLevelDataChecker::RaiseChanged()
{
    if (_changed.HasSubscribers())
    {
        _changed.Raise();
    }
}
} // namespace Hollin::Analytics
