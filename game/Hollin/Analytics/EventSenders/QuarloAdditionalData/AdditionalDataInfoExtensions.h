#pragma once

#include <vector>

#include "Hollin/Analytics/Base/BaseData/AnalyticsData.h"
#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/AdditionalDataInfo.h"

namespace Hollin::Analytics
{
class AdditionalDataInfoExtensions
{
public:
    // One dictionary of the infos in order; the "gameplay_data" infos (dictionaries) merge into one entry, added
    // last and only when not empty. A key seen twice, or a "gameplay_data" that is not a dictionary, throws.
    [[nodiscard]] static AnalyticsData ToQuarloData(const std::vector<AdditionalDataInfo>& infos);
};
} // namespace Hollin::Analytics
