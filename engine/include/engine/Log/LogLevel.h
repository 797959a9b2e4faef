#pragma once

namespace Engine
{
// Severity of a log message, in the engine's own order.
enum class LogLevel
{
    Log = 0,
    Warning = 1,
    Error = 2,
    Exception = 3,
    Assert = 4,
};

[[nodiscard]] const char* ToString(LogLevel level);
} // namespace Engine
