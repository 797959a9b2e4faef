#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Hollin/Services/IApplicationEventsListener.h"
#include "Hollin/Services/LocalClock.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// The launch statistics that the analytics add to events: the install date and the session count, kept in the
// player preferences. Creating it counts a session; so does every new session of the application.
class AnalyticsStats
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Services::IApplicationEventsListener>>;

    static constexpr const char* kInstallDateKey = "analytics.global.install_date";
    static constexpr const char* kSessionsCountKey = "analytics.global.sessions_count";

    explicit AnalyticsStats(std::shared_ptr<Services::IApplicationEventsListener> applicationEvents);
    AnalyticsStats(const AnalyticsStats&) = delete;
    AnalyticsStats& operator=(const AnalyticsStats&) = delete;

    [[nodiscard]] int SessionsCount() const { return _sessionsCount; }
    // Whole days from the install date to now, rounded down (negative when the clock is before it).
    [[nodiscard]] int DaysSinceReg() const;

    // The invariant form "MM/dd/yyyy HH:mm:ss" of a local date and time, and back (nullopt when unreadable).
    [[nodiscard]] static std::string FormatDate(Services::LocalDateTime date);
    [[nodiscard]] static std::optional<Services::LocalDateTime> ParseDate(const std::string& text);

private:
    void OnNewSessionStarted();
    void CountSession();

    std::shared_ptr<Services::IApplicationEventsListener> _applicationEvents;
    Services::LocalDateTime _installDate;
    int _sessionsCount = 0;
    Engine::Subscription _newSessionSubscription;
};
} // namespace Hollin::Analytics
