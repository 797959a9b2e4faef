/*
 * Builds one gear's picture in a fixed order and stacks its parts by sorting order. The first
 * Build takes a layer from TileMaskRegistry, and later ones reuse it until TryReleaseLayer gives
 * it back. Setup has to run first; a part whose Ref is empty is skipped while the others are still
 * built.
 */
#include "Core/GameGrid/Tiles/CompositeTileBuilder.h"

#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearRewardView.h"
#include "Core/GameGrid/Tiles/GearProgressView.h"
#include "Core/GameGrid/Tiles/TileMaskBuilder.h"
#include "Core/GameGrid/Tiles/TileMaskRegistry.h"
#include "engine/Rendering/SpriteRenderer.h"
#include "engine/Ui/WorldText.h"

namespace Core::GameGrid
{
void CompositeTileBuilder::Setup(GearTilesBuilder& main, TileMaskBuilder& mask, GearProgressView& progress,
                                 std::vector<std::shared_ptr<const GearTileSet>> tileSets, GearRewardView* rewardView,
                                 int minLayer)
{
    _main = main;
    _mask = mask;
    _progress = progress;
    _tileSets = std::move(tileSets);
    _rewardView = rewardView;
    _minLayer = minLayer;
}

void CompositeTileBuilder::Build(GearItem& parent, const std::vector<GearPlacement>& placements,
                                 const std::string& rewardType)
{
    // Zero means that no layer is held, so rebuilding a gear keeps its layer instead of taking
    // another on each call.
    if (_takenOrderLayer == 0)
    {
        _takenOrderLayer = TileMaskRegistry::GetFreeLayer(_minLayer);
        TileMaskRegistry::RegisterLayer(_takenOrderLayer);
    }
    // With layer 15 the outline is given 15, the masks and the fill 16, the icon 17 and the label
    // 18.
    const int c = _takenOrderLayer;
    auto* main = _main.Get();
    if (main != nullptr)
    {
        // When no set matches the reward type, the outline keeps the tile set it already had.
        for (const auto& set : _tileSets)
        {
            if (set && set->RewardType == rewardType)
            {
                main->SetTileSet(set);
                break;
            }
        }
        main->Build(placements, c);
    }
    if (auto* mask = _mask.Get())
    {
        mask->Build(placements, c + 1);
    }
    auto* progress = _progress.Get();
    if (progress != nullptr)
    {
        progress->Build(&parent, placements);
        if (auto* sp = progress->Sp())
        {
            sp->SetSortingOrder(c + 1);
        }
    }
    if (auto* rewardView = _rewardView.Get())
    {
        if (auto* icon = rewardView->Icon())
        {
            icon->SetSortingOrder(c + 2);
        }
        if (auto* label = rewardView->Label())
        {
            label->SetSortingOrder(c + 3);
        }
    }
    if (progress != nullptr)
    {
        // Has to follow progress->Build, which stores the parent that UpdateSprite prefers to its
        // argument.
        progress->UpdateSprite(parent);
    }
}

void CompositeTileBuilder::ShowProgress(float p)
{
    if (auto* progress = _progress.Get())
    {
        progress->SetProgress(p);
    }
}

void CompositeTileBuilder::OnStatsUpdated(GearItem& parent)
{
    if (auto* progress = _progress.Get())
    {
        progress->UpdateSprite(parent);
    }
}

void CompositeTileBuilder::TryReleaseLayer()
{
    // Zeroing the layer makes a second call do nothing, such as OnDestroy after an explicit
    // release.
    if (_takenOrderLayer != 0)
    {
        TileMaskRegistry::ReleaseLayer(_takenOrderLayer);
        _takenOrderLayer = 0;
    }
}
} // namespace Core::GameGrid
