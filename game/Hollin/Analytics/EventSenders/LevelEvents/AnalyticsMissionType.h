#pragma once

namespace Hollin::Analytics
{
// The mission types of the publisher's mission events.
struct AnalyticsMissionType
{
    static constexpr const char* LevelGameplay = "main";
    static constexpr const char* Tutorial = "tutorial";
};
} // namespace Hollin::Analytics
