#pragma once

#include <chrono>
#include <cstdint>

namespace Hollin::Utils
{
// Unix timestamps in whole seconds. A system_clock time point is UTC already, so no zone conversion applies.
class TimeStampUtil
{
public:
    // Seconds since 1970-01-01 00:00:00 UTC, the fraction cut toward zero.
    [[nodiscard]] static int64_t GetTimestamp();
    [[nodiscard]] static int64_t GetTimestamp(std::chrono::system_clock::time_point dateTime);
    [[nodiscard]] static std::chrono::system_clock::time_point FromTimestamp(int64_t timestamp);
};
} // namespace Hollin::Utils
