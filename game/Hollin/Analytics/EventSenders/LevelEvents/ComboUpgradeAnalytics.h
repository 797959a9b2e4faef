#pragma once

#include <string>

namespace Hollin::Analytics
{
// One upgraded item and its level, as the publisher's data writes it.
struct ComboUpgradeAnalytics
{
    std::string Id;
    int Level = 0;
};
} // namespace Hollin::Analytics
