#pragma once

#include <vector>

namespace Hollin::Analytics
{
// What the analytics counted during the run; nothing is sent anywhere.
struct AnalyticsStats
{
    // The loading marks the boot reached, in the order reached.
    std::vector<float> LoadingMarks;
    bool FirstLoadingScreenHidden = false;
};
} // namespace Hollin::Analytics
