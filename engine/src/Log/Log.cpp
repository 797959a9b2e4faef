/*
 * Sends log messages to stderr and to registered sinks, using one process-wide LogState. Write
 * copies the sinks and switches under the lock, captures a stack trace if someone will read it,
 * and delivers after the lock is released. CaptureLogSink is a sink that stores what it receives
 * behind its own mutex, so its query methods can run while other threads log.
 */
#include "engine/Log/Log.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/Log/CaptureLogSink.h"
#include "engine/Log/ILogSink.h"
#include "engine/Log/StackTrace.h"

namespace Engine
{
namespace
{
// Mutex guards the other members. Traces is indexed by the numeric value of LogLevel, so a new
// level needs another entry here and in Reset.
struct LogState
{
    std::mutex Mutex;
    std::vector<std::shared_ptr<ILogSink>> Sinks;
    std::array<bool, 5> Traces{true, true, true, true, true};
    bool Console = true;
};

LogState& State()
{
    // Created on first use, so code that logs during static initialization finds a constructed
    // state.
    static LogState state;
    return state;
}

void WriteConsole(LogLevel level, const std::string& message)
{
    std::fprintf(stderr, "[%s] %s\n", ToString(level), message.c_str());
}
} // namespace

const char* ToString(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Log:
        return "Log";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    case LogLevel::Exception:
        return "Exception";
    case LogLevel::Assert:
        return "Assert";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message)
{
    auto& state = State();
    // The copy keeps the sinks alive during delivery and lets a sink call Log itself, which would
    // deadlock on the non-recursive mutex if it were still held. A sink removed meanwhile can
    // still receive this message.
    std::vector<std::shared_ptr<ILogSink>> sinks;
    bool console = false;
    bool trace = false;
    {
        std::lock_guard lock(state.Mutex);
        sinks = state.Sinks;
        console = state.Console;
        trace = state.Traces[static_cast<size_t>(level)];
    }
    // A string_view need not end in a null character, but WriteConsole prints through c_str().
    std::string text(message);
    // Errors and exceptions carry the trace of where they were logged, unless the level's switch is off or nobody
    // would read it.
    std::string stackTrace;
    // The comparison relies on the numeric order of LogLevel: levels below Error get no trace even
    // when their switch is on.
    if (trace && level >= LogLevel::Error &&
        (console || std::any_of(sinks.begin(), sinks.end(), [](const auto& sink) { return sink->WantsStackTrace(); })))
    {
        // Captured once and handed to all sinks, including those that did not ask for it.
        stackTrace = StackTrace::Capture();
    }
    if (console)
    {
        WriteConsole(level, text);
        if (!stackTrace.empty())
        {
            std::fputs(stackTrace.c_str(), stderr);
        }
    }
    for (auto& sink : sinks)
    {
        sink->Write(level, text, stackTrace);
    }
}

void Log::Info(std::string_view message)
{
    Write(LogLevel::Log, message);
}

void Log::Warning(std::string_view message)
{
    Write(LogLevel::Warning, message);
}

void Log::Error(std::string_view message)
{
    Write(LogLevel::Error, message);
}

void Log::Assert(std::string_view message)
{
    Write(LogLevel::Assert, message);
}

void Log::Exception(const std::exception& exception)
{
    Write(LogLevel::Exception, exception.what());
}

void Log::Exception(const std::exception_ptr& exception)
{
    Write(LogLevel::Exception, DescribeException(exception));
}

void Log::SetStackTraceEnabled(LogLevel level, bool enabled)
{
    std::lock_guard lock(State().Mutex);
    State().Traces[static_cast<size_t>(level)] = enabled;
}

bool Log::IsStackTraceEnabled(LogLevel level)
{
    std::lock_guard lock(State().Mutex);
    return State().Traces[static_cast<size_t>(level)];
}

// Duplicates are not filtered: a sink added twice gets each message twice, and one RemoveSink call
// takes out both entries.
void Log::AddSink(std::shared_ptr<ILogSink> sink)
{
    std::lock_guard lock(State().Mutex);
    State().Sinks.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink)
{
    std::lock_guard lock(State().Mutex);
    auto& sinks = State().Sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

// Drops the sinks and turns the trace switches back on, but leaves the console switch as it was.
void Log::Reset()
{
    std::lock_guard lock(State().Mutex);
    State().Sinks.clear();
    State().Traces = {true, true, true, true, true};
}

void Log::SetConsoleEnabled(bool enabled)
{
    std::lock_guard lock(State().Mutex);
    State().Console = enabled;
}

std::string DescribeException(const std::exception_ptr& exception)
{
    if (!exception)
    {
        return "no exception";
    }
    try
    {
        // An exception_ptr cannot be inspected directly; rethrowing it lets the handlers below
        // sort it by type.
        std::rethrow_exception(exception);
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    catch (...)
    {
        return "unknown exception";
    }
}

void CaptureLogSink::Write(LogLevel level, const std::string& message, const std::string& stackTrace)
{
    std::lock_guard lock(_mutex);
    _entries.push_back({level, message, stackTrace});
}

bool CaptureLogSink::WantsStackTrace() const
{
    std::lock_guard lock(_mutex);
    return _keepStackTraces;
}

void CaptureLogSink::SetKeepStackTraces(bool keep)
{
    std::lock_guard lock(_mutex);
    _keepStackTraces = keep;
}

// Returns a copy made under the lock, so callers can iterate while new entries arrive.
std::vector<CaptureLogSink::Entry> CaptureLogSink::Entries() const
{
    std::lock_guard lock(_mutex);
    return _entries;
}

std::vector<std::string> CaptureLogSink::Messages(LogLevel level) const
{
    std::lock_guard lock(_mutex);
    std::vector<std::string> result;
    for (const auto& entry : _entries)
    {
        if (entry.Level == level)
        {
            result.push_back(entry.Message);
        }
    }
    return result;
}

// Needs the whole message to match; ContainsSubstring accepts a part, and an empty part matches
// every entry of the level.
bool CaptureLogSink::Contains(LogLevel level, const std::string& message) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.Level == level && e.Message == message; });
}

bool CaptureLogSink::ContainsSubstring(LogLevel level, const std::string& part) const
{
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.Level == level && e.Message.find(part) != std::string::npos; });
}

size_t CaptureLogSink::Count(LogLevel level) const
{
    std::lock_guard lock(_mutex);
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Level == level; }));
}

// Removes the entries but keeps the stack trace preference.
void CaptureLogSink::Clear()
{
    std::lock_guard lock(_mutex);
    _entries.clear();
}
} // namespace Engine
