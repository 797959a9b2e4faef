#pragma once

#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::GameGrid
{
// A scene helper that stretches one sprite between two others on demand (for laying tiles out by hand).
class MonoSpriteConnector : public Engine::Component
{
public:
    void Setup(Engine::SpriteRenderer& startCorner, Engine::SpriteRenderer& edge, Engine::SpriteRenderer& endCorner,
               bool vertical, bool tile)
    {
        _startCorner = startCorner;
        _edge = edge;
        _endCorner = endCorner;
        _vertical = vertical;
        _tile = tile;
    }
    void Test();

private:
    Engine::Ref<Engine::SpriteRenderer> _startCorner;
    Engine::Ref<Engine::SpriteRenderer> _edge;
    Engine::Ref<Engine::SpriteRenderer> _endCorner;
    bool _vertical = false;
    bool _tile = false;
};
} // namespace Core::GameGrid
