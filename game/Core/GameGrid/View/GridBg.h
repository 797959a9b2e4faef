/*
 * Keeps the tile builder, the shadow and the offsets that Init needs to lay the background out
 * again at every level start.
 */
#pragma once

#include "Core/GameGrid/Tiles/GearTilesBuilder.h"
#include "engine/Rendering/SpriteRenderer.h"

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"

namespace Core::GameGrid
{
class GameGridView;
class GridCell;

// The board's outline around all its cells, with a shadow under it sized to the cells' span.
class GridBg : public Engine::Component
{
public:
    // The shadow may be null, which leaves the board without one; the outline does not depend on
    // it.
    void Setup(GearTilesBuilder& builder, float worldZOffset, Engine::SpriteRenderer* shadow, float worldZOffsetShadow,
               Engine::Vector2 sizeOffset)
    {
        _builder = builder;
        _worldZOffset = worldZOffset;
        _shadow = shadow;
        _worldZOffsetshadow = worldZOffsetShadow;
        _sizeOffset = sizeOffset;
    }

    void Init(GameGridView& view);
    // Takes its height from this transform, so Init calls it after the background is in place.
    void InitShadow(const std::vector<GridCell*>& cells);

private:
    Engine::Ref<GearTilesBuilder> _builder;
    float _worldZOffset = 0.0f;
    Engine::Ref<Engine::SpriteRenderer> _shadow;
    float _worldZOffsetshadow = 0.0f;
    // Added to the span of the cell centres, x to the width and y to the depth.
    Engine::Vector2 _sizeOffset;
};
} // namespace Core::GameGrid
