#pragma once

#include <string>

#include "engine/Log/LogLevel.h"

namespace Engine
{
// A destination of log messages (console, file, test capture).
class ILogSink
{
public:
    virtual ~ILogSink() = default;
    // message is the text as logged; stackTrace is empty when the level's trace switch is off.
    virtual void Write(LogLevel level, const std::string& message, const std::string& stackTrace) = 0;
    // Whether the sink reads traces at all; when no one does, none is taken.
    [[nodiscard]] virtual bool WantsStackTrace() const { return true; }
};
} // namespace Engine
