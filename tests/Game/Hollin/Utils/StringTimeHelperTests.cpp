/*
 * Checks the turning of seconds into clock text, the placeholder formatter beneath such patterns,
 * and whole-second timestamps. Clock parts are chosen by index in the pattern, so larger units
 * that it does not name are dropped and not carried over. Bad input has to throw, and the
 * exception type tells NaN or a bad pattern from a duration that is too large.
 */
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Hollin/Utils/CompositeFormatter.h"
#include "Hollin/Utils/StringTimeHelper.h"
#include "Hollin/Utils/TimeStampUtil.h"

using namespace Hollin::Utils;

TEST(StringTimeHelperTests, MinSecDropsHoursAndRoundsToTheMillisecond)
{
    struct Case
    {
        float Seconds;
        std::string Expected;
    };
    // 3700 seconds are 1 h 1 min 40 s, and the hour is lost. 59.9996 rounds to 60.000 and carries
    // into the minute, while 59.9994 becomes 59.999 and its fraction is cut.
    for (const Case& c : std::vector<Case>{{65.0f, "01:05"},
                                           {3700.0f, "01:40"},
                                           {59.9996f, "01:00"},
                                           {59.9994f, "00:59"},
                                           {0.0f, "00:00"},
                                           {-5.0f, "00:-05"}})
    {
        EXPECT_EQ(StringTimeHelper::ToMinSec(c.Seconds), c.Expected) << c.Seconds;
    }
}

TEST(StringTimeHelperTests, HoursComponentDropsDays)
{
    // This is 25 h 1 min 1 s; 24 of the hours make up a day, so the hour part reads 01.
    EXPECT_EQ(StringTimeHelper::ToStr(25 * 3600.0f + 61.0f, "{0:D2}:{1:D2}:{2:D2}"), "01:01:01");
    EXPECT_EQ(StringTimeHelper::ToStr(3.0f, "{2}s"), "3s");
}

TEST(StringTimeHelperTests, RefusesNaNAndHugeDurationsWithoutUndefinedCasts)
{
    EXPECT_THROW((void)StringTimeHelper::ToMinSec(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW((void)StringTimeHelper::ToMinSec(std::numeric_limits<float>::infinity()), std::overflow_error);
    // Finite but far too large: converting an out-of-range float to an integer is undefined in
    // C++, so the size must be checked before.
    EXPECT_THROW((void)StringTimeHelper::ToMinSec(1e30f), std::overflow_error);
}

TEST(CompositeFormatterTests, FillsIndexedIntegers)
{
    EXPECT_EQ(CompositeFormatter::Format("{1:D2}:{2:D2}", {0, 3, 7}), "03:07");
    // Padding counts digits without the sign, so -5 becomes -005.
    EXPECT_EQ(CompositeFormatter::Format("{0:D3}|{0}|{0:D1}", {-5}), "-005|-5|-5");
    // Doubled braces stand for one literal brace, and the innermost pair is the placeholder.
    EXPECT_EQ(CompositeFormatter::Format("{{{0}}}", {12}), "{12}");
    EXPECT_EQ(CompositeFormatter::Format("no args", {}), "no args");
    for (const char* bad : {"{1}", "{0", "}", "{0:X2}", "{a}"})
    {
        EXPECT_THROW((void)CompositeFormatter::Format(bad, {1}), std::invalid_argument) << bad;
    }
}

TEST(TimeStampUtilTests, WholeSecondsTruncatedTowardZero)
{
    using namespace std::chrono;
    EXPECT_EQ(TimeStampUtil::GetTimestamp(system_clock::time_point(milliseconds(1999))), 1);
    // Flooring would give -2 here; truncation gives -1.
    EXPECT_EQ(TimeStampUtil::GetTimestamp(system_clock::time_point(milliseconds(-1999))), -1);
    EXPECT_EQ(TimeStampUtil::GetTimestamp(TimeStampUtil::FromTimestamp(1700000000)), 1700000000);
    EXPECT_GT(TimeStampUtil::GetTimestamp(), 1700000000);
}
