/*
 * Ties the outline, masks, progress fill and reward view of one gear to a single sorting layer.
 * Setup hands over the parts, Build takes the layer and draws, and the layer stays held until
 * TryReleaseLayer or destruction.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/GameGrid/GridItems/GearItem/GearPlacement.h"
#include "Core/GameGrid/Tiles/GearTileSet.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::GameGrid
{
class GearItem;
class GearProgressView;
class GearRewardView;
class GearTilesBuilder;
class TileMaskBuilder;

// One gear's outline, its masks and its progress fill, drawn on a band of five sorting orders of its own.
class CompositeTileBuilder : public Engine::Component
{
public:
    static constexpr int kDefaultMinLayer = 15;

    // rewardView may be null; Build then leaves out the icon and label orders.
    void Setup(GearTilesBuilder& main, TileMaskBuilder& mask, GearProgressView& progress,
               std::vector<std::shared_ptr<const GearTileSet>> tileSets, GearRewardView* rewardView,
               int minLayer = kDefaultMinLayer);

    void Build(GearItem& parent, const std::vector<GearPlacement>& placements, const std::string& rewardType);
    void ShowProgress(float p);
    void OnStatsUpdated(GearItem& parent);
    void TryReleaseLayer();

    [[nodiscard]] int TakenOrderLayer() const { return _takenOrderLayer; }
    // The next Build uses a non-zero layer set here without asking the registry, and
    // TryReleaseLayer gives back this number.
    void SetTakenOrderLayer(int layer) { _takenOrderLayer = layer; }
    [[nodiscard]] GearTilesBuilder* Main() const { return _main.Get(); }
    [[nodiscard]] TileMaskBuilder* Mask() const { return _mask.Get(); }
    [[nodiscard]] GearProgressView* Progress() const { return _progress.Get(); }

protected:
    void OnDestroy() override { TryReleaseLayer(); }

private:
    Engine::Ref<GearTilesBuilder> _main;
    Engine::Ref<TileMaskBuilder> _mask;
    Engine::Ref<GearProgressView> _progress;
    std::vector<std::shared_ptr<const GearTileSet>> _tileSets;
    Engine::Ref<GearRewardView> _rewardView;
    int _minLayer = kDefaultMinLayer;
    // Zero stands for no layer held, so it cannot serve as a real layer.
    int _takenOrderLayer = 0;
};
} // namespace Core::GameGrid
