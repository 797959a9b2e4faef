#pragma once

#include <string>

#include "engine/Rendering/Sprite.h"

namespace Core::FlyingObject
{
// The icon of one currency or gear reward type.
struct RewardViewConfig
{
    std::string Id;
    Engine::SpritePtr Icon;
};
} // namespace Core::FlyingObject
