#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Log/ILogSink.h"

namespace Engine
{
// Keeps every message in memory so tests can check exact texts.
class CaptureLogSink final : public ILogSink
{
public:
    struct Entry
    {
        LogLevel Level;
        std::string Message;
        // Empty unless the sink keeps traces and the level's switch was on.
        std::string StackTrace;
    };

    void Write(LogLevel level, const std::string& message, const std::string& stackTrace) override;
    // Traces cost a walk of the debug information, so a capture asks for them only when a test reads them.
    [[nodiscard]] bool WantsStackTrace() const override;
    void SetKeepStackTraces(bool keep);

    [[nodiscard]] std::vector<Entry> Entries() const;
    [[nodiscard]] std::vector<std::string> Messages(LogLevel level) const;
    [[nodiscard]] bool Contains(LogLevel level, const std::string& message) const;
    [[nodiscard]] bool ContainsSubstring(LogLevel level, const std::string& part) const;
    [[nodiscard]] size_t Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
    bool _keepStackTraces = false;
};
} // namespace Engine
