/*
 * Extends the base builder's spawning so that each tile also carries a mask with the same sprite,
 * limited to the orders around the outline's centre.
 */
#include "Core/GameGrid/Tiles/TileMaskBuilder.h"

#include "engine/Core/GameObject.h"
#include "engine/Rendering/SpriteMask.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
Engine::SpriteRenderer& TileMaskBuilder::SpawnSpriteRenderer(const Engine::SpritePtr& sp)
{
    auto& renderer = GearTilesBuilder::SpawnSpriteRenderer(sp);
    auto& mask = renderer.GetGameObject().AddComponent<Engine::SpriteMask>();
    mask.SetSprite(sp);
    renderer.SetEnabled(false);
    mask.SetCustomRangeActive(true);
    mask.SetFrontSortingLayerName(_sortingLayerName);
    // A centre order of 10 gives a range with 11 at the front and 9 at the back.
    mask.SetFrontSortingOrder(_orderCenter + 1);
    mask.SetBackSortingLayerName(_sortingLayerName);
    mask.SetBackSortingOrder(_orderCenter - 1);
    return renderer;
}
} // namespace Core::GameGrid
