#pragma once

#include <string>

#include "Hollin/Analytics/Base/BaseData/AnalyticsData.h"

namespace Hollin::Analytics
{
// One piece of the publisher's extra data.
struct AdditionalDataInfo
{
    std::string Key;
    AnalyticsData Value;

    bool operator==(const AdditionalDataInfo&) const = default;
};
} // namespace Hollin::Analytics
