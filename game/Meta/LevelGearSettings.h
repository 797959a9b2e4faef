#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Meta
{
// Which gear forms and reward types the level's gear offer may draw.
class LevelGearSettings
{
public:
    LevelGearSettings() = default;
    LevelGearSettings(std::vector<std::string> forms, std::vector<std::string> rewards)
        : _allowedForms(std::move(forms)), _allowedRewards(std::move(rewards))
    {
    }

    [[nodiscard]] const std::vector<std::string>& AllowedForms() const { return _allowedForms; }
    [[nodiscard]] const std::vector<std::string>& AllowedRewards() const { return _allowedRewards; }

private:
    std::vector<std::string> _allowedForms;
    std::vector<std::string> _allowedRewards;
};
} // namespace Meta
