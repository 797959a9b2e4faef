/*
 * Draws the board's outline from the cells' points and lays the shadow beneath their span. Init
 * collects placements, has the tile builder build them, moves the background to its depth and then
 * sizes the shadow. Cells without a point are ignored throughout.
 */
#include "Core/GameGrid/View/GridBg.h"

#include <algorithm>

#include "Core/GameGrid/GridItems/GearItem/GearPlacement.h"
#include "Core/GameGrid/Tiles/GearTilesBuilder.h"
#include "Core/GameGrid/View/GameGridView.h"
#include "Core/GameGrid/View/GridCell.h"
#include "engine/Core/Transform.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
void GridBg::Init(GameGridView& view)
{
    // Clearing the old offset first matters on a rebuild: the depth below is computed from the
    // current world position, which would otherwise still include the last offset.
    GetTransform().SetLocalPosition({});
    const auto cells = view.Cells();
    if (auto* builder = _builder.Get())
    {
        std::vector<GearPlacement> placements;
        for (auto* cell : cells)
        {
            if (!cell->Point())
            {
                continue;
            }
            const auto position = cell->Point()->Position();
            // The board lies in x-z while the builder is given x-y positions, so y and z swap: (2,
            // 0, 5) becomes (2, 5, 0).
            placements.push_back({cell->Point()->Coord(), Engine::Vector3(position.x, position.z, position.y)});
        }
        builder->Build(placements, builder->Order());
    }
    // Under an unrotated, unscaled parent at z = 3, an offset of 0.5 gives local -2.5 and so world
    // z 0.5.
    GetTransform().SetLocalPosition({0.0f, 0.0f, _worldZOffset - GetTransform().Position().z});
    InitShadow(cells);
}

void GridBg::InitShadow(const std::vector<GridCell*>& cells)
{
    auto* shadow = _shadow.Get();
    if (shadow == nullptr || cells.empty())
    {
        return;
    }
    float minX = 0.0f;
    float maxX = 0.0f;
    float minZ = 0.0f;
    float maxZ = 0.0f;
    bool first = true;
    for (auto* cell : cells)
    {
        if (!cell->Point())
        {
            continue;
        }
        const auto p = cell->Point()->Position();
        // The first point sets all four bounds; starting from the zeros would stretch the span to
        // the world's origin.
        minX = first ? p.x : std::min(minX, p.x);
        maxX = first ? p.x : std::max(maxX, p.x);
        minZ = first ? p.z : std::min(minZ, p.z);
        maxZ = first ? p.z : std::max(maxZ, p.z);
        first = false;
    }
    shadow->GetTransform().SetPosition(
        {(minX + maxX) / 2.0f, GetTransform().Position().y, (minZ + maxZ) / 2.0f + _worldZOffsetshadow});
    shadow->SetDrawMode(Engine::SpriteDrawMode::Sliced);
    // The span runs between cell centres, so the size offset has to cover the outer half cells
    // too: centres from 0 to 4 with an offset of 1 give 5.
    shadow->SetSize({maxX - minX + _sizeOffset.x, maxZ - minZ + _sizeOffset.y});
}
} // namespace Core::GameGrid
