/*
 * Checks the stored launch statistics, the date format they rely on and the converter that turns
 * event parameters into text. AnalyticsStats does its launch work in the constructor: it reads the
 * prefs, fills in the install date and raises the session count. A test must therefore write its
 * prefs before it creates the object, then raise fake events or advance the virtual clock to move
 * it on. The date and converter tests need no runtime, as they call static functions only.
 */
#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AnalyticsFakes.h"
#include "Hollin/Analytics/Base/BaseData/AnalyticsStats.h"
#include "Hollin/Analytics/Base/BaseData/DictionaryConverter.h"
#include "Hollin/Services/LocalClock.h"
#include "Support/RuntimeFixture.h"
#include "engine/Prefs/PlayerPrefs.h"

namespace
{
using namespace Hollin::Analytics;

class AnalyticsStatsTests : public Testing::RuntimeFixture
{
protected:
    std::shared_ptr<AnalyticsTesting::FakeApplicationEvents> events =
        std::make_shared<AnalyticsTesting::FakeApplicationEvents>();
};

TEST_F(AnalyticsStatsTests, FirstLaunchWritesTheInstallDateAndCountsSessionOne)
{
    AnalyticsStats stats(events);
    auto& prefs = Engine::PlayerPrefs::Shared();
    EXPECT_EQ(stats.SessionsCount(), 1);
    EXPECT_EQ(stats.DaysSinceReg(), 0);
    EXPECT_EQ(prefs.GetInt("analytics.global.sessions_count"), 1);
    // The stored text has no fractions of a second, so the current time is cut to whole seconds
    // before the two are compared.
    const auto now = std::chrono::floor<std::chrono::seconds>(Hollin::Services::LocalNow());
    EXPECT_EQ(prefs.GetString("analytics.global.install_date"), AnalyticsStats::FormatDate(now));
}

TEST_F(AnalyticsStatsTests, LaterLaunchesAndNewSessionsRaiseTheStoredCount)
{
    // A stored 7 becomes 8 at construction, which is this launch, and 9 when the new session is
    // raised. The last check shows that the raise also reaches the prefs, not just the object.
    Engine::PlayerPrefs::Shared().SetInt("analytics.global.sessions_count", 7);
    AnalyticsStats stats(events);
    EXPECT_EQ(stats.SessionsCount(), 8);
    events->RaiseNewSessionStarted();
    EXPECT_EQ(stats.SessionsCount(), 9);
    EXPECT_EQ(Engine::PlayerPrefs::Shared().GetInt("analytics.global.sessions_count"), 9);
}

TEST_F(AnalyticsStatsTests, DaysSinceRegCountsWholeDaysFromTheStoredDate)
{
    const auto now = Hollin::Services::LocalNow();
    // 3 days and 5 hours are 77 hours, which hold 3 whole days. Cutting to seconds can only move
    // the date slightly back, so the 96 hours reached below are not missed by a fraction.
    const auto installed = std::chrono::floor<std::chrono::seconds>(now - std::chrono::hours(24 * 3 + 5));
    Engine::PlayerPrefs::Shared().SetString("analytics.global.install_date", AnalyticsStats::FormatDate(installed));
    AnalyticsStats stats(events);
    EXPECT_EQ(stats.DaysSinceReg(), 3);
    // Advance takes seconds: 19 hours bring 77 to 96, exactly 4 days. The same object now answers
    // 4, so the days are worked out at the call and not kept from the launch.
    Runtime->Virtual()->Advance(19 * 3600.0);
    EXPECT_EQ(stats.DaysSinceReg(), 4);
    EXPECT_EQ(Engine::PlayerPrefs::Shared().GetString("analytics.global.install_date"),
              AnalyticsStats::FormatDate(installed))
        << "the install date is written once";
}

TEST_F(AnalyticsStatsTests, UnreadableInstallDateCountsFromNow)
{
    // Text that doesn't parse is treated like a first launch: the days start at 0, and the stored
    // text is replaced by a date that parses, as the last check shows.
    Engine::PlayerPrefs::Shared().SetString("analytics.global.install_date", "yesterday");
    AnalyticsStats stats(events);
    EXPECT_EQ(stats.DaysSinceReg(), 0);
    EXPECT_TRUE(AnalyticsStats::ParseDate(Engine::PlayerPrefs::Shared().GetString("analytics.global.install_date")));
}

TEST(AnalyticsDateFormatTests, InvariantFormRoundTrips)
{
    using namespace std::chrono;
    const Hollin::Services::LocalDateTime date = local_days{year(2026) / 3 / 7} + hours(9) + minutes(5) + seconds(2);
    EXPECT_EQ(AnalyticsStats::FormatDate(date), "03/07/2026 09:05:02");
    EXPECT_EQ(AnalyticsStats::ParseDate("03/07/2026 09:05:02"), date);
    // The parser is strict: it refuses a month or day without its leading zero, month 13, a day
    // the month doesn't have such as 30 February, and hour 24.
    for (const char* bad :
         {"", "3/7/2026 09:05:02", "13/07/2026 09:05:02", "02/30/2026 09:05:02", "03/07/2026 24:00:00"})
    {
        EXPECT_FALSE(AnalyticsStats::ParseDate(bad)) << bad;
    }
}

TEST(DictionaryConverterTests, WritesEachValueAsPlainTextInOrder)
{
    // A list made up of pairs that start with a string becomes a JSON object, so this is a
    // dictionary and not an array of arrays.
    AnalyticsData source = {{"text", "a"}, {"int", 4}, {"yes", true}, {"no", false}, {"float", 1.5}};
    source["nested"] = {{"k", 1}};
    const auto map = DictionaryConverter::ToStringString(&source);
    ASSERT_TRUE(map);
    // Booleans are written with a capital letter, unlike in JSON, and a nested object becomes its
    // compact JSON text.
    const DictionaryConverter::StringMap expected{{"text", "a"},   {"int", "4"},     {"yes", "True"},
                                                  {"no", "False"}, {"float", "1.5"}, {"nested", R"({"k":1})"}};
    EXPECT_EQ(*map, expected);
    EXPECT_EQ(DictionaryConverter::ToStringObject(map.get())->at("int"), "4");
    // A null dictionary is allowed and gives null back. A null value inside a dictionary is an
    // error and throws, as checked below.
    EXPECT_EQ(DictionaryConverter::ToStringString(nullptr), nullptr);
    EXPECT_EQ(DictionaryConverter::ToStringObject(nullptr), nullptr);
    AnalyticsData withNull = {{"missing", nullptr}};
    EXPECT_THROW((void)DictionaryConverter::ToStringString(&withNull), std::invalid_argument);
}
} // namespace
