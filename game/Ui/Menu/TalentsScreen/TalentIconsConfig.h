#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Ui/Menu/TalentsScreen/TalentIconConfig.h"

namespace Ui::Menu
{
// The talent icon table, loaded under "TalentIconsConfig".
class TalentIconsConfig
{
public:
    static constexpr const char* kAssetKey = "TalentIconsConfig";

    TalentIconsConfig() = default;
    explicit TalentIconsConfig(std::vector<TalentIconConfig> configs) : _configs(std::move(configs)) {}

    // The first entry of the id; null when there is none.
    [[nodiscard]] const TalentIconConfig* GetConfig(std::string_view id) const
    {
        for (const auto& config : _configs)
        {
            if (config.Id == id)
            {
                return &config;
            }
        }
        return nullptr;
    }

private:
    std::vector<TalentIconConfig> _configs;
};
} // namespace Ui::Menu
