#pragma once

#include "Meta/TalentRarity.h"
#include "engine/Rendering/Sprite.h"

namespace Ui::Menu
{
// The card pictures of one talent rarity.
struct TalentRarityViewConfig
{
    Meta::TalentRarity Rarity = Meta::TalentRarity::Common;
    Engine::SpritePtr CardBack;
    Engine::SpritePtr IconBg;
    Engine::SpritePtr LevelBg;
    Engine::SpritePtr ValueBg;
};
} // namespace Ui::Menu
