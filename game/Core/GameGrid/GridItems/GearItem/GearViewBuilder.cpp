/*
 * Builds the cogs of a gear from its shape and counts their turning towards the reward. Init
 * replaces old cogs, centres the shape, sizes the collider, spawns one cog per cell and then has
 * the tiles built from the same placements. During the Action stage, turns of the first cog add to
 * the progress, which raises RewardRequested at each crossing of the threshold and is passed to
 * the tiles for display. Init and the Prepare stage set the progress back to zero.
 */
#include "Core/GameGrid/GridItems/GearItem/GearViewBuilder.h"

#include <algorithm>

#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "Core/GameGrid/Tiles/CompositeTileBuilder.h"
#include "Core/GameLoop/IGameplayStageInfo.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Utils/TransformExtensions.h"
#include "engine/Core/GameObject.h"
#include "engine/Physics/BoxCollider.h"

namespace Core::GameGrid
{
void GearViewBuilder::Construct(std::shared_ptr<IGameGrid> grid,
                                std::shared_ptr<Hollin::Services::IObjectSpawner> spawner,
                                std::shared_ptr<GameLoop::IGameplayStageInfo> stageInfo)
{
    _grid = std::move(grid);
    _spawner = std::move(spawner);
    _stageInfo = std::move(stageInfo);
}

void GearViewBuilder::Setup(std::shared_ptr<const Engine::ObjectTemplate> cogTemplate, Engine::BoxCollider* boxCollider,
                            Engine::Transform& root, CompositeTileBuilder* tilesBuilder)
{
    _cogTemplate = std::move(cogTemplate);
    _boxCollider = boxCollider;
    _root = root;
    _tilesBuilder = tilesBuilder;
}

void GearViewBuilder::Init(GearItem& parent)
{
    _parent = parent;
    auto& root = *_root;
    for (auto* child : Hollin::Utils::TransformExtensions::GetChilds(root))
    {
        Engine::Object::Destroy(child->GetGameObject());
    }
    // These lists refer to the cogs just destroyed, so they are emptied before new ones are added.
    _gears.clear();
    _placements.clear();

    const auto coords = parent.GetLocalCoords();
    const auto cellSize = _grid->CellSize();
    if (!coords.empty())
    {
        auto [minX, maxX] = std::minmax_element(coords.begin(), coords.end(), [](auto a, auto b) { return a.x < b.x; });
        auto [minY, maxY] = std::minmax_element(coords.begin(), coords.end(), [](auto a, auto b) { return a.y < b.y; });
        // Shifts by minus the middle of the bounding box, so shapes that do not start at (0,0) are
        // centred too. For x from 0 to 2 and y from 0 to 1 with cells of size 1, this gives (-1,
        // 0, -0.5).
        GetTransform().SetLocalPosition({-static_cast<float>(minX->x + maxX->x) / 2.0f * cellSize.x, 0.0f,
                                         -static_cast<float>(minY->y + maxY->y) / 2.0f * cellSize.y});
        if (auto* collider = _boxCollider.Get())
        {
            // Coordinates mark cell centres, hence the plus one: x from 0 to 2 covers three cells.
            collider->SetSize({cellSize.x * static_cast<float>(maxX->x - minX->x + 1), 0.0f,
                               cellSize.y * static_cast<float>(maxY->y - minY->y + 1)});
        }
    }
    for (auto coord : coords)
    {
        auto& cog = _spawner->Instantiate<GearView>(*_cogTemplate, root);
        cog.GetTransform().SetLocalPosition(
            {cellSize.x * static_cast<float>(coord.x), 0.0f, cellSize.y * static_cast<float>(coord.y)});
        cog.Init(parent, coord);
        auto world = cog.GetTransform().Position();
        _placements.push_back({coord, Engine::Vector3(world.x, world.z, world.y)});
        _gears.push_back(&cog);
    }
    // The main gear has no threshold and counts nothing.
    if (parent.Config().RotationsToReward > 0.0f && !_gears.empty())
    {
        // One cog stands for the whole gear; listening to all of them would count the same step
        // once per cog.
        _gears.front()->Rotated.Add(this, &GearViewBuilder::OnRotated);
    }
    if (auto* tiles = _tilesBuilder.Get())
    {
        tiles->Build(parent, _placements, parent.GetReward().Type);
    }
    // Init can run again for the same gear, and removing first keeps a single subscription.
    parent.StatsUpdated.Remove(this, &GearViewBuilder::OnParentStatsUpdated);
    parent.StatsUpdated.Add(this, &GearViewBuilder::OnParentStatsUpdated);
    // Comes after the tiles are built, so that the new tiles receive the zero.
    ResetProgress();
}

void GearViewBuilder::OnParentStatsUpdated()
{
    auto* tiles = _tilesBuilder.Get();
    auto* parent = _parent.Get();
    if (tiles != nullptr && parent != nullptr)
    {
        tiles->OnStatsUpdated(*parent);
    }
}

void GearViewBuilder::ShowProgress(float progress) const
{
    if (auto* tiles = _tilesBuilder.Get())
    {
        tiles->ShowProgress(progress);
    }
}

void GearViewBuilder::OnStageStart(GameLoop::GameplayStage stage,
                                   const std::shared_ptr<Meta::ILevelWaveSettings>& /*wave*/)
{
    if (stage == GameLoop::GameplayStage::Prepare)
    {
        ResetProgress();
    }
}

void GearViewBuilder::ResetProgress()
{
    _rewardProgress = 0.0f;
    ShowProgress(0.0f);
}

void GearViewBuilder::OnRotated(float fraction)
{
    // Turning outside the Action stage still moves the cogs but earns nothing.
    if (!_stageInfo || _stageInfo->CurrentStage() != GameLoop::GameplayStage::Action)
    {
        return;
    }
    auto* parent = _parent.Get();
    if (parent == nullptr)
    {
        return;
    }
    const float threshold = parent->Config().RotationsToReward;
    _rewardProgress += fraction;
    // The remainder carries over, and one large turn can pay several times. With a threshold of
    // 0.5, progress 0.45 plus 0.0625 makes 0.5125: one reward, 0.0125 left, shown as 0.025.
    // Progress exactly at the threshold shows as full and pays on the next turn.
    while (_rewardProgress > threshold)
    {
        _rewardProgress -= threshold;
        RewardRequested.Raise();
    }
    ShowProgress(_rewardProgress / threshold);
    RewardProgressChanged.Raise();
}
} // namespace Core::GameGrid
