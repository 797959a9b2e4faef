/*
 * Runs composite format patterns through tables of cases and compares the text that comes out.
 * Patterns that format must give the same text from Composite and TryComposite, with no error.
 * Faulty ones go through a second fixture that captures the log, because Composite logs a
 * malformed pattern while TryComposite hands it back in its result. The last test covers Value,
 * which formats one value without a pattern around it.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Format/Formatter.h"
#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/Log.h"

namespace Engine::Tests
{
namespace
{
// One row of a table. In the failure tables an Expected equal to Pattern also marks the row as a
// malformed pattern, so the two must differ in a row that only clamps.
struct Case
{
    std::string Pattern;
    std::vector<FormatArg> Args;
    std::string Expected;
};

// GoogleTest prints a failing parameter through this operator. It is found by argument lookup, so
// it has to stay in the namespace of Case.
std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << c.Pattern << " -> " << c.Expected;
}

class FormatterTests : public ::testing::TestWithParam<Case>
{
};

TEST_P(FormatterTests, FormatsAsTheGameWrites)
{
    const auto& c = GetParam();
    EXPECT_EQ(Formatter::Composite(c.Pattern, c.Args, NumberFormat::SpaceGrouped()), c.Expected);
    const Formatter::Result result = Formatter::TryComposite(c.Pattern, c.Args, NumberFormat::SpaceGrouped());
    EXPECT_EQ(result.Text, c.Expected);
    EXPECT_EQ(result.Error, "");
}

// SpaceGrouped puts a space between thousands and keeps the dot for decimals. Exact halves round
// away from zero: 1234.5 gives "1 235" and 2.25 to one place gives "2.3". 1.005 gives "1.00"
// because the nearest double lies just below the half. A negative number that rounds to zero loses
// its sign, as -0.4 does under F0. A format on a string argument is ignored, so "text" passes
// through D2 unchanged.
INSTANTIATE_TEST_SUITE_P(
    Composite, FormatterTests,
    ::testing::Values(
        // Plain forms.
        Case{"{0}", {5}, "5"}, Case{"{0}", {-42}, "-42"}, Case{"x{0}", {3u}, "x3"},
        Case{"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        Case{"{0} {1}", {true, false}, "True False"}, Case{"{0}/{1}", {"coins", 7}, "coins/7"},
        Case{"{0}", {1.5f}, "1.5"}, Case{"{0}", {0.1f}, "0.1"}, Case{"{0}", {100.0}, "100"},
        Case{"{0}", {-0.5}, "-0.5"}, Case{"{0}", {1e20}, "1E+20"}, Case{"{0}", {1e-5}, "1E-05"},
        Case{"{0}", {0.0001}, "0.0001"}, Case{"{0}", {123456789012345.0}, "123456789012345"},
        Case{"{0}", {1e7f}, "1E+07"}, Case{"{0}", {1234567.0f}, "1234567"},
        // Zero padding.
        Case{"{1:D2}:{2:D2}", {1, 2, 3}, "02:03"}, Case{"{0:D2}", {-5}, "-05"}, Case{"{0:D2}", {123}, "123"},
        Case{"{0:D}", {7}, "7"},
        // Grouped amounts.
        Case{"{0:N0}", {1234}, "1 234"}, Case{"{0:N0}", {1234567}, "1 234 567"}, Case{"{0:N0}", {-1234}, "-1 234"},
        Case{"{0:N0}", {999}, "999"}, Case{"{0:N0}", {1234.5}, "1 235"}, Case{"{0:N1}", {0.25}, "0.3"},
        Case{"{0:N2}", {1000.0}, "1 000.00"}, Case{"{0:F1}", {2.25}, "2.3"}, Case{"{0:F2}", {1.005}, "1.00"},
        Case{"{0:F0}", {-0.4}, "0"},
        // Custom patterns: optional decimals drop trailing zeros.
        Case{"{0:0.##}", {1.5}, "1.5"}, Case{"{0:0.##}", {2.0}, "2"}, Case{"{0:0.##}", {1.125}, "1.13"},
        Case{"{0:0.##}", {12.345}, "12.35"}, Case{"{0:0.#}", {12.345}, "12.3"}, Case{"{0:0.#}", {99.99}, "100"},
        Case{"{0:0}", {999.5}, "1000"}, Case{"{0:0.0}", {3}, "3.0"}, Case{"{0:00}", {7}, "07"},
        Case{"{0:#,##0}", {1234567}, "1 234 567"}, Case{"{0:0%}", {0.25}, "25%"}, Case{"{0:0'k'}", {12}, "12k"},
        Case{"{0:#.##}", {0.5}, ".5"}, Case{"{0:0.##}", {-0.001}, "0"}, Case{"{0:0.##}", {0.1f}, "0.1"},
        // Layout of items.
        Case{"{0,5}|", {42}, "   42|"}, Case{"{0,-4}|", {42}, "42  |"}, Case{"{{{0}}}", {7}, "{7}"},
        Case{"{0:D2}", {"text"}, "text"}));

class FormatterFailureTests : public ::testing::TestWithParam<Case>
{
protected:
    // The log is shared by the whole process, so each test starts from a reset one with its own
    // sink. The console is off because these tests cause errors on purpose.
    void SetUp() override
    {
        Log::Reset();
        Log::SetConsoleEnabled(false);
        Log::AddSink(Capture);
    }
    void TearDown() override
    {
        Log::Reset();
        Log::SetConsoleEnabled(true);
    }
    std::shared_ptr<CaptureLogSink> Capture = std::make_shared<CaptureLogSink>();
};

// Each row must log exactly one error, whether the pattern is given back or the alignment is
// clamped.
TEST_P(FormatterFailureTests, MalformedPatternsAreLoggedAndWrittenAsTheyStand)
{
    const auto& c = GetParam();
    EXPECT_EQ(Formatter::Composite(c.Pattern, c.Args), c.Expected);
    EXPECT_EQ(Capture->Count(LogLevel::Error), 1u);
}

// The same text, with each fault told once: a malformed pattern in the result and not the log, a clamped
// alignment (which still formats) in the log as before.
TEST_P(FormatterFailureTests, TheReportingFormTellsAMalformedPatternInItsResult)
{
    const auto& c = GetParam();
    const Formatter::Result result = Formatter::TryComposite(c.Pattern, c.Args);
    EXPECT_EQ(result.Text, c.Expected);
    // Adds the two places a fault may show up. For "{0" the result holds an error and the log
    // none, 1 + 0; for "{0,2147483647}" the result holds none and the log one, 0 + 1. A fault told
    // in both places would give 2.
    const size_t reported = result.Error.empty() ? 0u : 1u;
    EXPECT_EQ(Capture->Count(LogLevel::Error) + reported, 1u);
    // A malformed pattern is the one written as it stands.
    EXPECT_EQ(reported == 1u, c.Expected == c.Pattern);
}

// Malformed rows expect their own pattern back: "{1}" has only one argument to choose from, and D2
// needs a whole number, not 1.5. The clamped width is 1000, so 999 spaces and "7" fill it; a
// negative alignment puts the spaces after the value. The lowest int is among the rows because it
// has no positive counterpart in its own type.
INSTANTIATE_TEST_SUITE_P(Malformed, FormatterFailureTests,
                         ::testing::Values(Case{"{0", {1}, "{0"}, Case{"{1}", {1}, "{1}"}, Case{"a}b", {1}, "a}b"},
                                           Case{"{x}", {1}, "{x}"}, Case{"{0:D2}", {1.5}, "{0:D2}"},
                                           Case{"{0:Q}", {1}, "{0:Q}"}, Case{"{0:N1000}", {1}, "{0:N1000}"},
                                           Case{"{0,x}", {1}, "{0,x}"}, Case{"{0:0'}", {1}, "{0:0'}"},
                                           Case{"{ 0 }", {7}, "{ 0 }"}, Case{"{0:N-1}", {1.5}, "{0:N-1}"},
                                           Case{"{0:F-2}", {1.5}, "{0:F-2}"}, Case{"{0:D-3}", {4}, "{0:D-3}"},
                                           // Alignments past the widest text are logged and clamped.
                                           Case{"{0,2147483647}", {7}, std::string(999, ' ') + "7"},
                                           Case{"{0,-2147483648}|", {7}, "7" + std::string(999, ' ') + "|"}));
} // namespace

// With no pattern to give back, a bad format yields the value's plain text instead. The default
// number format groups with a comma, and infinity is written as a word whatever the custom pattern
// says.
TEST(FormatterValueTests, OneValueFallsBackToItsPlainTextOnABadFormat)
{
    Log::SetConsoleEnabled(false);
    EXPECT_EQ(Formatter::Value(1234, "N0"), "1,234");
    EXPECT_EQ(Formatter::Value(1.5, "D2"), "1.5");
    EXPECT_EQ(Formatter::Value(1.5, "N-1"), "1.5");
    EXPECT_EQ(Formatter::Value(std::numeric_limits<double>::infinity(), "0.##"), "Infinity");
    Log::SetConsoleEnabled(true);
}
} // namespace Engine::Tests
