#pragma once

#include <vector>

#include "engine/Rendering/Sprite.h"

namespace Core::ActionStage
{
// The damage stages of a tower: entry 0 intact, the last one destroyed.
class TowerSkinConfig
{
public:
    TowerSkinConfig() = default;
    explicit TowerSkinConfig(std::vector<Engine::SpritePtr> sprites) : _sprites(std::move(sprites)) {}

    [[nodiscard]] const std::vector<Engine::SpritePtr>& Sprites() const { return _sprites; }

private:
    std::vector<Engine::SpritePtr> _sprites;
};
} // namespace Core::ActionStage
