/*
 * Swaps the sprite on the referenced renderer, and does nothing once that renderer is gone.
 */
#include "Core/GameGrid/View/GridBgPart.h"

#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
void GridBgPart::SetMat(Engine::SpritePtr material)
{
    if (auto* renderer = _renderer.Get())
    {
        renderer->SetSprite(std::move(material));
    }
}
} // namespace Core::GameGrid
