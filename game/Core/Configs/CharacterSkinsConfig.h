#pragma once

#include <string_view>
#include <vector>

#include "Core/Configs/CharacterSkin.h"

namespace Core::Configs
{
// The unit skins by unit id, loaded under "Character Skin Config".
class CharacterSkinsConfig
{
public:
    static constexpr const char* kAssetKey = "Character Skin Config";

    CharacterSkinsConfig() = default;
    CharacterSkinsConfig(std::vector<CharacterSkin> enemySkins, std::vector<CharacterSkin> playerSkins)
        : _enemySkins(std::move(enemySkins)), _playerSkins(std::move(playerSkins))
    {
    }

    // The first skin with exactly that id; none throws std::out_of_range.
    [[nodiscard]] const CharacterSkin& GetEnemySkin(std::string_view id) const { return GetSkin(_enemySkins, id); }
    [[nodiscard]] const CharacterSkin& GetPlayerSkin(std::string_view id) const { return GetSkin(_playerSkins, id); }
    [[nodiscard]] static const CharacterSkin& GetSkin(const std::vector<CharacterSkin>& skins, std::string_view id);

    [[nodiscard]] const std::vector<CharacterSkin>& EnemySkins() const { return _enemySkins; }
    [[nodiscard]] const std::vector<CharacterSkin>& PlayerSkins() const { return _playerSkins; }

private:
    std::vector<CharacterSkin> _enemySkins;
    std::vector<CharacterSkin> _playerSkins;
};
} // namespace Core::Configs
