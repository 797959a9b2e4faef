#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/Log/LogLevel.h"

namespace Engine
{
class ILogSink;

// The process-wide log: every message goes to every registered sink.
class Log
{
public:
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Assert(std::string_view message);
    // Logs an exception object at exception level; the text is its what().
    static void Exception(const std::exception& exception);
    static void Exception(const std::exception_ptr& exception);
    static void Write(LogLevel level, std::string_view message);

    template <class... Args> static void InfoF(fmt::format_string<Args...> format, Args&&... args)
    {
        Info(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args> static void WarningF(fmt::format_string<Args...> format, Args&&... args)
    {
        Warning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args> static void ErrorF(fmt::format_string<Args...> format, Args&&... args)
    {
        Error(fmt::format(format, std::forward<Args>(args)...));
    }

    // Stack traces are attached per level; the boot turns them off for log, warning and assert.
    static void SetStackTraceEnabled(LogLevel level, bool enabled);
    [[nodiscard]] static bool IsStackTraceEnabled(LogLevel level);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Drops every sink and restores the default trace switches (tests use it between cases).
    static void Reset();
    // The console sink writes to stderr; it is on by default.
    static void SetConsoleEnabled(bool enabled);
};

// Readable text of an exception pointer, "unknown exception" when it holds no std::exception.
[[nodiscard]] std::string DescribeException(const std::exception_ptr& exception);
} // namespace Engine
