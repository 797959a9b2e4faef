/*
 * Keeps two values across launches in the player preferences: when the game was first run and how
 * many sessions it has had. The constructor loads or creates the date, loads the count, subscribes
 * to new sessions and then counts the current one. FormatDate and ParseDate form a pair around a
 * fixed 19-character text, so a date written by one is readable by the other.
 */
#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/Log/Log.h"
#include "engine/Prefs/PlayerPrefs.h"

namespace Hollin::Analytics
{
namespace
{
// Reads a fixed-width decimal field; false when it is not all digits.
bool ReadField(const std::string& text, size_t offset, size_t width, int& value)
{
    if (offset + width > text.size())
    {
        return false;
    }
    const char* begin = text.data() + offset;
    const char* end = begin + width;
    // Parsing can stop early without an error: "1x" yields 1 but leaves the pointer before the
    // end. Comparing it with the end rejects such partly read fields.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end;
}
} // namespace

AnalyticsStats::AnalyticsStats(std::shared_ptr<Services::IApplicationEventsListener> applicationEvents)
    : _applicationEvents(std::move(applicationEvents))
{
    auto& prefs = Engine::PlayerPrefs::Shared();
    std::optional<Services::LocalDateTime> stored;
    if (prefs.HasKey(kInstallDateKey))
    {
        stored = ParseDate(prefs.GetString(kInstallDateKey));
        if (!stored)
        {
            // Only this game writes the key; an unreadable one is treated as a fresh install rather than
            // giving a nonsense age on every event.
            Engine::Log::Warning("Unreadable analytics install date; counting from now");
        }
    }
    if (stored)
    {
        _installDate = *stored;
    }
    else
    {
        // Cut to whole seconds because the stored text has no fractions; this run and later ones
        // then count from the same instant. This branch also overwrites an unreadable stored date.
        _installDate = std::chrono::floor<std::chrono::seconds>(Services::LocalNow());
        prefs.SetString(kInstallDateKey, FormatDate(_installDate));
    }
    // The saved count has to be loaded before CountSession runs, or the total would restart. With
    // 4 saved, this launch makes it 5.
    _sessionsCount = prefs.GetInt(kSessionsCountKey, 0);
    _newSessionSubscription = _applicationEvents->NewSessionStarted().Subscribe([this] { OnNewSessionStarted(); });
    CountSession();
}

int AnalyticsStats::DaysSinceReg() const
{
    using Days = std::chrono::duration<float, std::ratio<86400>>;
    // The duration is a fraction of days: 36 hours give 1.5 and so 1. One hour before the install
    // date gives about -0.04, which floor takes to -1, where a bare cast would give 0.
    const float days = std::chrono::duration_cast<Days>(Services::LocalNow() - _installDate).count();
    return static_cast<int>(std::floor(days));
}

std::string AnalyticsStats::FormatDate(Services::LocalDateTime date)
{
    const auto day = std::chrono::floor<std::chrono::days>(date);
    const std::chrono::year_month_day ymd{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(date - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

std::optional<Services::LocalDateTime> AnalyticsStats::ParseDate(const std::string& text)
{
    int month = 0;
    int day = 0;
    int year = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // The length test comes first and guards the fixed indexes after it. The layout is that of
    // "03/07/2024 09:05:02", with separators at positions 2, 5, 10, 13 and 16.
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':' || !ReadField(text, 0, 2, month) || !ReadField(text, 3, 2, day) ||
        !ReadField(text, 6, 4, year) || !ReadField(text, 11, 2, hours) || !ReadField(text, 14, 2, minutes) ||
        !ReadField(text, 17, 2, seconds))
    {
        return std::nullopt;
    }
    const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                          std::chrono::day(static_cast<unsigned>(day))};
    // The calendar check catches days that a month doesn't have, such as 02/30, which have two
    // valid digits in each field.
    if (!ymd.ok() || hours > 23 || minutes > 59 || seconds > 59)
    {
        return std::nullopt;
    }
    return Services::LocalDateTime{std::chrono::local_days{ymd}} + std::chrono::hours(hours) +
           std::chrono::minutes(minutes) + std::chrono::seconds(seconds);
}

void AnalyticsStats::OnNewSessionStarted()
{
    CountSession();
}

// The addition is done in 64 bits, so 2147483647 + 1 becomes 2147483648 without overflow and is
// then brought back to the int limit. The new count goes to the preferences straight away.
void AnalyticsStats::CountSession()
{
    // A saved count at the integer limit stays there.
    _sessionsCount = static_cast<int>(std::min<int64_t>(int64_t{_sessionsCount} + 1, std::numeric_limits<int>::max()));
    Engine::PlayerPrefs::Shared().SetInt(kSessionsCountKey, _sessionsCount);
}
} // namespace Hollin::Analytics
