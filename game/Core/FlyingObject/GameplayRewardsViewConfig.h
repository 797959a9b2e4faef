#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Core/FlyingObject/RewardViewConfig.h"

namespace Core::FlyingObject
{
// The reward icon table of the level's flying icons and the board's reward views.
class GameplayRewardsViewConfig
{
public:
    GameplayRewardsViewConfig() = default;
    explicit GameplayRewardsViewConfig(std::vector<RewardViewConfig> configs) : _configs(std::move(configs)) {}

    // The entry of the id; a missing id logs "Not Found: {id}. Ex: ..." and falls back to the first entry. An empty
    // table has no entry to fall back to: null, and the caller shows no picture.
    [[nodiscard]] const RewardViewConfig* GetConfig(std::string_view id) const;
    [[nodiscard]] const std::vector<RewardViewConfig>& Configs() const { return _configs; }

private:
    std::vector<RewardViewConfig> _configs;
};
} // namespace Core::FlyingObject
