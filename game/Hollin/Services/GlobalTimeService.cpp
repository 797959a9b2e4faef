/*
 * Serves the time source's local time shifted by an accumulated offset, and raises Updated after
 * each shift and after the refresh that follows a resume.
 */
#include "Hollin/Services/GlobalTimeService.h"

#include <cmath>

namespace Hollin::Services
{
GlobalTimeService::GlobalTimeService(std::shared_ptr<ITimeSource> timeSource,
                                     IApplicationEventsListener& applicationEvents)
    : _timeSource(std::move(timeSource))
{
    // The service lives for the whole run, as the listener does, so this is never removed.
    applicationEvents.Paused().Add([this](bool paused) { OnPaused(paused); });
}

LocalDateTime GlobalTimeService::Now() const
{
    // Scaled before rounding: an offset of 1.2344 seconds gives 1234.4 and so 1234 ms.
    const auto offset = std::chrono::milliseconds(static_cast<int64_t>(std::nearbyint(_additionalTime * 1000.0)));
    return _timeSource->GetDateNow() + offset;
}

LocalDate GlobalTimeService::Today() const
{
    // Taken from the shifted time, so the offset can move the date: 23:30 plus 3600 seconds is
    // already the next day.
    return std::chrono::floor<std::chrono::days>(Now());
}

void GlobalTimeService::AddTime(double totalSeconds)
{
    _additionalTime += totalSeconds;
    _updated.Raise();
}

void GlobalTimeService::OnPaused(bool paused)
{
    if (!paused)
    {
        RefreshAndNotify(_timeSource, this).Forget();
    }
}

// The source is passed by value, so the coroutine keeps it alive across the await; self is a plain
// pointer and must outlive the refresh.
Engine::Task<> GlobalTimeService::RefreshAndNotify(std::shared_ptr<ITimeSource> source, GlobalTimeService* self)
{
    co_await source->Refresh();
    self->_updated.Raise();
}
} // namespace Hollin::Services
