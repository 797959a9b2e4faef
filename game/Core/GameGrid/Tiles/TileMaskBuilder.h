#pragma once

#include <string>

#include "Core/GameGrid/Tiles/GearTilesBuilder.h"

namespace Core::GameGrid
{
// The same outline as sprite masks: each tile masks the renderers of its band on one sorting layer and is not
// drawn itself.
class TileMaskBuilder : public GearTilesBuilder
{
public:
    static constexpr const char* kDefaultSortingLayer = "GearProgress";

    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    [[nodiscard]] const std::string& SortingLayerName() const { return _sortingLayerName; }

protected:
    Engine::SpriteRenderer& SpawnSpriteRenderer(const Engine::SpritePtr& sp) override;

private:
    std::string _sortingLayerName = kDefaultSortingLayer;
};
} // namespace Core::GameGrid
