/*
 * Computes how much of each reward type the placed gears earn per second and shows it in one label
 * per type. Init places the labels past the board's far edge and subscribes UpdateUI to completed
 * placements; OnGameStart draws the first values. UpdateUI derives each gear's rate from its
 * rotation network and from how many cells of that network touch the main gear. Construct and
 * Setup have to come before these, as they supply the grid, the services and the cells.
 */
#include "Core/GameGrid/ResourcesCounter/GridResourcesCounter.h"

#include <algorithm>

#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "Core/GameGrid/PointsManager/PointsManagerExtensions.h"
#include "Core/GameGrid/ResourcesCounter/GridResourceCell.h"
#include "Core/GameGrid/View/GameGridView.h"
#include "engine/Core/Transform.h"

namespace Core::GameGrid
{
void GridResourcesCounter::Construct(std::shared_ptr<IGameGrid> grid, std::shared_ptr<IGridPlacement> gridPlacement,
                                     std::shared_ptr<GearSpawner> gearsSpawner,
                                     std::shared_ptr<IGridPointsManager> gridPointsManager)
{
    _grid = std::move(grid);
    _gridPlacement = std::move(gridPlacement);
    _gearsSpawner = std::move(gearsSpawner);
    _gridPointsManager = std::move(gridPointsManager);
}

void GridResourcesCounter::Setup(std::vector<GridResourceCell*> cells, float offsetZ)
{
    _cells.clear();
    for (auto* cell : cells)
    {
        // Stored as Refs, so UpdateUI can skip a label that has since been destroyed.
        _cells.emplace_back(cell);
    }
    _offsetZ = offsetZ;
}

void GridResourcesCounter::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& /*levelConfig*/)
{
    UpdateUI();
}

void GridResourcesCounter::Init(GameGridView& /*gridView*/)
{
    float zMax = 0.0f;
    bool any = false;
    for (const auto& point : _grid->Points())
    {
        // The first point seeds the maximum, so a board lying wholly at negative z works: -3 and
        // -1 give -1, where starting from 0 would give 0.
        zMax = any ? std::max(zMax, point->Position().z) : point->Position().z;
        any = true;
    }
    auto position = GetTransform().Position();
    // Half a cell leads from the centre of the last row to its edge, and _offsetZ adds the gap.
    // With zMax 4, a cell size of 1 and an offset of 0.5 the result is 5. Only z changes; x and y
    // stay as they were set.
    position.z = zMax + _offsetZ + _grid->CellSize().y * 0.5f;
    GetTransform().SetPosition(position);
    // Removed before it is added, so a second Init does not make UpdateUI run twice per placement.
    _gridPlacement->PlacementCompleted().Remove(this, &GridResourcesCounter::UpdateUI);
    _gridPlacement->PlacementCompleted().Add(this, &GridResourcesCounter::UpdateUI);
}

// Counts touching cells, not gears: an item with two of its cells among mainNei adds 2.
int GridResourcesCounter::GetMainNeighboursCount(const GearRotationSystem::Network& net, const GridPointList& mainNei)
{
    std::vector<GearItem*> items;
    for (const auto& [view, direction] : net)
    {
        auto* parent = view != nullptr ? view->Parent() : nullptr;
        // A gear can appear in the network through several views; listing each parent once keeps
        // its cells from being counted repeatedly.
        if (parent != nullptr && std::find(items.begin(), items.end(), parent) == items.end())
        {
            items.push_back(parent);
        }
    }
    int count = 0;
    for (auto* item : items)
    {
        for (const auto& point : item->Points())
        {
            if (std::find(mainNei.begin(), mainNei.end(), point) != mainNei.end())
            {
                ++count;
            }
        }
    }
    return count;
}

// Collects the gears turned by the main gear, each once, in network order; the list is empty while
// there is no main gear.
std::vector<GearItem*> GridResourcesCounter::GetFullNetwork() const
{
    std::vector<GearItem*> gears;
    auto* mainGear = _gearsSpawner->MainGear();
    if (mainGear == nullptr)
    {
        return gears;
    }
    const auto all = GameGridExtensions::GetNeighbours(*_grid, mainGear->Points());
    // The main gear's neighbours are worked out from the grid, while other gears report their own.
    // The list is captured by value, so the callback does not depend on the local variable.
    auto neighbours = [mainGear, all](GearItem& gear) { return &gear == mainGear ? all : gear.Neighbours(); };
    for (const auto& [view, direction] : GearRotationSystem::GetRotationNetwork(*mainGear, RotationDirection::Clockwise,
                                                                                *_gridPointsManager, neighbours))
    {
        auto* parent = view->Parent();
        if (parent != nullptr && std::find(gears.begin(), gears.end(), parent) == gears.end())
        {
            gears.push_back(parent);
        }
    }
    return gears;
}

void GridResourcesCounter::UpdateUI()
{
    auto* mainGear = _gearsSpawner->MainGear();
    auto gears = PointsManagerExtensions::GetItems<GearItem>(*_gridPointsManager);
    // The main gear drives the others and must not count as an earner. If it is null nothing is
    // removed, because GetAllItems leaves out null items.
    gears.erase(std::remove(gears.begin(), gears.end(), mainGear), gears.end());
    const GridPointList mainNeighbours =
        mainGear != nullptr ? GameGridExtensions::GetNeighbours(*_grid, mainGear->Points()) : GridPointList{};
    const float stepTime = _gearsSpawner->MainGearStepTime();
    for (const auto& handle : _cells)
    {
        auto* cell = handle.Get();
        if (cell == nullptr)
        {
            continue;
        }
        float rate = 0.0f;
        for (auto* gear : gears)
        {
            if (gear->GetReward().Type != cell->RewardType())
            {
                continue;
            }
            const auto network =
                GearRotationSystem::GetRotationNetwork(*gear, RotationDirection::Clockwise, *_gridPointsManager);
            // A network that does not touch the main gear gives 0, so its gears add nothing to the
            // rate.
            const auto a = static_cast<float>(GetMainNeighboursCount(network, mainNeighbours));
            const auto steps = static_cast<float>(gear->StepsCount());
            // With a step time of 0.5 the first factor is 1 / 2 = 0.5. For 2 touching cells, an
            // amount of 6, 3 rotations to a reward and 4 steps, the gear adds 0.5 * 2 * (6 / 12) =
            // 0.5 per second.
            rate += (1.0f / (stepTime * 4.0f)) * a *
                    (gear->GetReward().Amount / (gear->Config().RotationsToReward * steps));
        }
        // Called for a rate of 0 too, so a label drops back once its last earning gear is gone.
        cell->Show(rate);
    }
}
} // namespace Core::GameGrid
