/*
 * Finds gear visuals by a linear search in which the first match wins; an unknown level throws,
 * while an unknown reward type falls back to the first entry.
 */
#include "Core/GameGrid/GridItems/GearItem/GearMergeViewConfig.h"

#include <stdexcept>

#include "engine/Log/Log.h"

namespace Core::GameGrid
{
const GearMergeViewLevel& GearMergeViewConfig::GetViewConfig(int level) const
{
    for (const auto& view : Views)
    {
        if (view.Level == level)
        {
            return view;
        }
    }
    throw std::out_of_range("No gear view for level " + std::to_string(level));
}

const GearMergeViewConfig::GearProgressView*
GearMergeViewConfig::GetProgressViewConfig(const std::string& rewardType) const
{
    for (const auto& view : ProgressViews)
    {
        if (view.RewardType == rewardType)
        {
            return &view;
        }
    }
    Engine::Log::Error("Reward Type Not Found: " + rewardType);
    // Null only when the table is empty. The pointer refers into ProgressViews, so changing that
    // vector can invalidate it.
    return ProgressViews.empty() ? nullptr : &ProgressViews.front();
}
} // namespace Core::GameGrid
