#pragma once

#include <string>
#include <vector>

#include "engine/Rendering/Sprite.h"

namespace Core::GameGrid
{
struct GearMergeViewLevel
{
    int Level = 0;
    Engine::SpritePtr GearSprite;
    Engine::SpritePtr ProgressSprite;
};

// The look of each gear level (its cog sprite) and the progress fill of each reward type.
class GearMergeViewConfig
{
public:
    // The fill of one reward type's progress.
    struct GearProgressView
    {
        std::string RewardType;
        Engine::SpritePtr ProgressSprite;
    };

    GearMergeViewConfig() = default;
    GearMergeViewConfig(std::vector<GearMergeViewLevel> views, std::vector<GearProgressView> progressViews)
        : Views(std::move(views)), ProgressViews(std::move(progressViews))
    {
    }

    // The entry of the level; a level the table lacks throws std::out_of_range.
    [[nodiscard]] const GearMergeViewLevel& GetViewConfig(int level) const;
    // The entry of the reward type; a missing one logs "Reward Type Not Found: <type>" and gives the first.
    [[nodiscard]] const GearProgressView* GetProgressViewConfig(const std::string& rewardType) const;

    std::vector<GearMergeViewLevel> Views;
    std::vector<GearProgressView> ProgressViews;
};
} // namespace Core::GameGrid
