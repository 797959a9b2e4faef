#pragma once

#include <string>
#include <vector>

#include "Hollin/Analytics/EventSenders/LevelEvents/ComboUpgradeAnalytics.h"

namespace Hollin::Analytics
{
class ComboUpgradeAnalyticsExtensions
{
public:
    // "{id:level}" for each record in order, joined without separators.
    [[nodiscard]] static std::string GetDataArray(const std::vector<ComboUpgradeAnalytics>& list)
    {
        std::string text;
        for (const auto& item : list)
        {
            text += "{" + item.Id + ":" + std::to_string(item.Level) + "}";
        }
        return text;
    }
};
} // namespace Hollin::Analytics
