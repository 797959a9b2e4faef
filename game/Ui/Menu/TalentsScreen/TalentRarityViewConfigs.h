#pragma once

#include <utility>
#include <vector>

#include "Ui/Menu/TalentsScreen/TalentRarityViewConfig.h"

namespace Ui::Menu
{
// The card pictures per rarity, shared by the talent cards.
class TalentRarityViewConfigs
{
public:
    TalentRarityViewConfigs() = default;
    explicit TalentRarityViewConfigs(std::vector<TalentRarityViewConfig> configs) : _configs(std::move(configs)) {}

    // The first entry of the rarity; null when there is none.
    [[nodiscard]] const TalentRarityViewConfig* GetConfig(Meta::TalentRarity rarity) const
    {
        for (const auto& config : _configs)
        {
            if (config.Rarity == rarity)
            {
                return &config;
            }
        }
        return nullptr;
    }

private:
    std::vector<TalentRarityViewConfig> _configs;
};
} // namespace Ui::Menu
