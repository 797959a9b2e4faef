#pragma once

#include <memory>

#include "Hollin/Services/IApplicationEventsListener.h"
#include "Hollin/Services/IGlobalTimeService.h"
#include "Hollin/Services/ITimeSource.h"

namespace Hollin::Services
{
// Local time plus an in-memory offset; refreshes its source whenever the application comes back.
class GlobalTimeService : public IGlobalTimeService
{
public:
    GlobalTimeService(std::shared_ptr<ITimeSource> timeSource, IApplicationEventsListener& applicationEvents);

    [[nodiscard]] Engine::EventView<> Updated() override { return _updated; }
    // The offset is applied in whole milliseconds, the nearest one (ties to even).
    [[nodiscard]] LocalDateTime Now() const override;
    [[nodiscard]] LocalDate Today() const override;
    void AddTime(double totalSeconds) override;

private:
    void OnPaused(bool paused);
    static Engine::Task<> RefreshAndNotify(std::shared_ptr<ITimeSource> source, GlobalTimeService* self);

    Engine::Event<> _updated;
    std::shared_ptr<ITimeSource> _timeSource;
    double _additionalTime = 0.0;
};
} // namespace Hollin::Services
