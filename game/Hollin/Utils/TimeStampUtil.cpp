#include "Hollin/Utils/TimeStampUtil.h"

namespace Hollin::Utils
{
int64_t TimeStampUtil::GetTimestamp()
{
    return GetTimestamp(std::chrono::system_clock::now());
}

int64_t TimeStampUtil::GetTimestamp(std::chrono::system_clock::time_point dateTime)
{
    // duration_cast truncates toward zero, also before 1970.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime.time_since_epoch()).count();
}

std::chrono::system_clock::time_point TimeStampUtil::FromTimestamp(int64_t timestamp)
{
    return std::chrono::system_clock::time_point(std::chrono::seconds(timestamp));
}
} // namespace Hollin::Utils
