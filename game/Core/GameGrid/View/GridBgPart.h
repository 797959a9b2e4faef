#pragma once

#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Rendering/Sprite.h"

namespace Core::GameGrid
{
// One drawn piece of the board's background whose look can be swapped.
class GridBgPart : public Engine::Component
{
public:
    void Setup(Engine::SpriteRenderer& renderer) { _renderer = renderer; }
    // The look of the piece (the sprite it is drawn with).
    void SetMat(Engine::SpritePtr material);

private:
    Engine::Ref<Engine::SpriteRenderer> _renderer;
};
} // namespace Core::GameGrid
