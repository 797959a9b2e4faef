#pragma once

#include <string>

#include "engine/Rendering/Sprite.h"

namespace Ui::Configs
{
// The icon of one currency.
struct CurrencyViewConfig
{
    std::string Id;
    Engine::SpritePtr Icon;
};
} // namespace Ui::Configs
