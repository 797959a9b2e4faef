#pragma once

#include <memory>
#include <vector>

#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/IDataChecker.h"
#include "Progress/ILevelsProgress.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Follows the level progress; it contributes no data yet.
class UserLevelDataChecker : public IDataChecker
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::ILevelsProgress>>;

    explicit UserLevelDataChecker(std::shared_ptr<Progress::ILevelsProgress> levelsProgress);
    ~UserLevelDataChecker() override;
    UserLevelDataChecker(const UserLevelDataChecker&) = delete;
    UserLevelDataChecker& operator=(const UserLevelDataChecker&) = delete;

    [[nodiscard]] Engine::Event<>& Changed() override { return _changed; }
    [[nodiscard]] std::vector<AdditionalDataInfo> GetDatas() const override { return {}; }

private:
    void RaiseChanged();

    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
    Engine::Event<> _changed;
    Engine::EventToken _completedToken;
    Engine::EventToken _updatedToken;
    Engine::EventToken _reloadedToken;
};
} // namespace Hollin::Analytics
