#pragma once

namespace Engine
{
class SpriteRenderer;
}

namespace Core::GameGrid
{
// Stretches one sprite between two others that share its parent: scaled, or drawn tiled at an explicit size.
class SpriteConnector
{
public:
    static void Connect(Engine::SpriteRenderer& start, Engine::SpriteRenderer& edge, Engine::SpriteRenderer& end,
                        bool vertical, bool tile);
};
} // namespace Core::GameGrid
