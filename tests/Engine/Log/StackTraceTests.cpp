/*
 * Checks where a captured stack trace begins and which log entries carry one. Small helper
 * functions give the traces a known frame to start from, and a capturing sink keeps the entries
 * for reading. A trace reaches an entry only if the level's switch is on and a sink has asked to
 * keep traces.
 */
#include "engine/Log/StackTrace.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/Log.h"

namespace
{
using Engine::LogLevel;

// Must not be inlined: the test looks for this function's name in the first line of the trace, and
// inlining could remove its frame.
[[gnu::noinline]] std::string CaptureFromAHelper()
{
    return Engine::StackTrace::Capture();
}

// Kept out of line for the same reason, so that the logged trace has this function on top.
[[gnu::noinline]] void FailInAHelper()
{
    Engine::Log::Error("broken");
}

class StackTraceTests : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::Reset();
        Engine::Log::SetConsoleEnabled(false);
        Engine::Log::AddSink(Sink);
    }
    void TearDown() override
    {
        Engine::Log::Reset();
        Engine::Log::SetConsoleEnabled(true);
    }

    std::shared_ptr<Engine::CaptureLogSink> Sink = std::make_shared<Engine::CaptureLogSink>();
};

TEST_F(StackTraceTests, ATraceStartsAtTheCallerWithItsSourceLine)
{
    const std::string trace = CaptureFromAHelper();
    ASSERT_TRUE(trace.starts_with("  at ")) << trace;
    // Cuts out the topmost frame. With no line break in the trace, find gives npos and the whole
    // text is taken.
    const std::string first = trace.substr(0, trace.find('\n'));
    EXPECT_NE(first.find("CaptureFromAHelper"), std::string::npos) << trace;
    EXPECT_NE(first.find("StackTraceTests.cpp:"), std::string::npos) << trace;
    EXPECT_NE(trace.find("ATraceStartsAtTheCallerWithItsSourceLine"), std::string::npos) << "the test body calls it";
    EXPECT_EQ(trace.find("backward::"), std::string::npos) << "the unwinder's own frames are left out";
}

TEST_F(StackTraceTests, ErrorsCarryTheTraceOfWhereTheyWereLoggedWhileTheirSwitchIsOn)
{
    // Has to come before the first error, since a sink does not ask for traces by default.
    Sink->SetKeepStackTraces(true);
    FailInAHelper();
    Engine::Log::Exception(std::runtime_error("thrown"));
    Engine::Log::Warning("only a warning");
    Engine::Log::SetStackTraceEnabled(LogLevel::Error, false);
    FailInAHelper();

    // The entries come in the order of logging: the helper's error, the exception, the warning,
    // then the helper's error again with the switch off.
    const auto entries = Sink->Entries();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_TRUE(entries[0].StackTrace.starts_with("  at ")) << entries[0].StackTrace;
    EXPECT_NE(entries[0].StackTrace.substr(0, entries[0].StackTrace.find('\n')).find("FailInAHelper"),
              std::string::npos)
        << "the log's own frames are left out: " << entries[0].StackTrace;
    // The exception is logged straight from the test body, so the body's name is searched for,
    // here anywhere in the trace.
    EXPECT_NE(entries[1].StackTrace.find("ErrorsCarryTheTraceOfWhereTheyWereLogged"), std::string::npos)
        << entries[1].StackTrace;
    EXPECT_EQ(entries[2].StackTrace, "") << "warnings carry none";
    EXPECT_EQ(entries[3].StackTrace, "") << "the switch is off";
}

// The Error switch is left as it was after the reset; the empty trace comes from the sink not
// asking for one.
TEST_F(StackTraceTests, NoTraceIsTakenWhenNoSinkReadsOne)
{
    FailInAHelper();
    ASSERT_EQ(Sink->Entries().size(), 1u);
    EXPECT_EQ(Sink->Entries()[0].StackTrace, "");
}
} // namespace
