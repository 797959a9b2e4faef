#pragma once

namespace Hollin::Analytics
{
// Where an interface event happened, as the location fields of the interface events name it.
struct AnalyticsLocation
{
    static constexpr const char* InGame = "InGame";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* GameOverLose = "GameOverLose";
};
} // namespace Hollin::Analytics
