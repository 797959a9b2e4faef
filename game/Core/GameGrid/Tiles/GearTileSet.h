#pragma once

#include <string>

#include "engine/Rendering/Sprite.h"

namespace Core::GameGrid
{
// The thirteen tiles an outline is built of, for one reward type (or the board's, with no type).
class GearTileSet
{
public:
    std::string RewardType;
    Engine::SpritePtr CornerTL;
    Engine::SpritePtr CornerTR;
    Engine::SpritePtr CornerBL;
    Engine::SpritePtr CornerBR;
    Engine::SpritePtr InnerTL;
    Engine::SpritePtr InnerTR;
    Engine::SpritePtr InnerBL;
    Engine::SpritePtr InnerBR;
    Engine::SpritePtr EdgeTop;
    Engine::SpritePtr EdgeBottom;
    Engine::SpritePtr EdgeLeft;
    Engine::SpritePtr EdgeRight;
    Engine::SpritePtr Center;
};
} // namespace Core::GameGrid
