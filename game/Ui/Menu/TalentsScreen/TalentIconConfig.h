#pragma once

#include <string>

#include "engine/Rendering/Sprite.h"

namespace Ui::Menu
{
// The icon of one talent id.
struct TalentIconConfig
{
    std::string Id;
    Engine::SpritePtr Icon;
};
} // namespace Ui::Menu
