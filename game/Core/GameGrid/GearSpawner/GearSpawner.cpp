/*
 * Deals the gear offer and runs the level's main gear. A level start keeps the gear configs whose
 * form the level allows and the board can hold, places the main gear and starts its drive loop.
 * Each Prepare then clears the row and deals either a list requested beforehand or one draw for
 * each of three shop slots, raising Spawned for every gear dealt. Setup has to supply the
 * templates and the sorting root first, and OnGameStart must precede any draw, because the draws
 * read the level config and the filtered list it stores.
 */
#include "Core/GameGrid/GearSpawner/GearSpawner.h"

#include <algorithm>

#include "Core/GameGrid/GearSpawner/GearsSortingRoot.h"
#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/GridItems/GearItem/GearAligner.h"
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"
#include "Core/GameGrid/Placement/Helpers/GridPlacementHelper.h"
#include "Core/GameGrid/Placement/IGridPlacement.h"
#include "Hollin/Services/IObjectSpawner.h"
#include "Hollin/Utils/Weightable/WeightableExtensions.h"
#include "Meta/BaseStats.h"
#include "Meta/GearShopSlotStats.h"
#include "Meta/GearsMeta.h"
#include "Meta/ILevelConfig.h"
#include "Meta/ILevelWaveSettings.h"
#include "Meta/TalentId.h"
#include "Progress/ITalentsProgress.h"
#include "Progress/TalentsProgressExtensions.h"
#include "engine/Core/GameObject.h"
#include "engine/Log/Log.h"
#include "engine/Random/Random.h"

namespace Core::GameGrid
{
void GearSpawner::Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> spawner,
                            std::shared_ptr<IGridPlacement> placement, std::shared_ptr<IGameGrid> grid,
                            std::shared_ptr<Meta::GearsMeta> gearsMeta, std::shared_ptr<GearAligner> aligner,
                            std::shared_ptr<Meta::BaseStats> baseStats,
                            std::shared_ptr<Meta::GearShopSlotStats> shopSlots,
                            std::shared_ptr<Progress::ITalentsProgress> talentsProgress)
{
    _spawner = std::move(spawner);
    _placement = std::move(placement);
    _grid = std::move(grid);
    _gearsMeta = std::move(gearsMeta);
    _aligner = std::move(aligner);
    _baseStats = std::move(baseStats);
    _shopSlots = std::move(shopSlots);
    _talentsProgress = std::move(talentsProgress);
}

void GearSpawner::Setup(std::shared_ptr<const Engine::ObjectTemplate> autoRotateGear,
                        std::shared_ptr<const Engine::ObjectTemplate> gearTemplate, GearsSortingRoot& sortingRoot,
                        float scale)
{
    _autoRotateGear = std::move(autoRotateGear);
    _gearTemplate = std::move(gearTemplate);
    _sortingRoot = sortingRoot;
    _scale = scale;
}

// This is the base duration without the talent. The drive multiplies it by GearSpeedMultiplier, so
// a caller that wants the real length of a step must do the same.
float GearSpawner::MainGearStepTime() const
{
    return _baseStats->MainGearStepDuration();
}

void GearSpawner::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    _levelConfig = levelConfig;
    const auto& forms = levelConfig->GearSettings().AllowedForms();
    _allowedGearConfigs.clear();
    const auto gridSize = _grid->GridSize();
    for (const auto& config : _gearsMeta->Configs())
    {
        if (std::find(forms.begin(), forms.end(), config.Form().Id()) == forms.end())
        {
            continue;
        }
        const auto size = GridPlacementHelper::CalculateMaxSize(config.Form().LocalCoords());
        // One side that is too long is enough to leave the gear out: a size of 4x1 fails on a 3x5
        // board because 4 > 3.
        if (size.x > gridSize.x || size.y > gridSize.y)
        {
            Engine::Log::ErrorF("Gear '{}' of form '{}' ({}x{}) does not fit the {}x{} board and is not offered",
                                config.Id, config.Form().Id(), size.x, size.y, gridSize.x, gridSize.y);
            continue;
        }
        _allowedGearConfigs.push_back(config);
    }
    // A new level on the same board drives only its own main gear.
    StopAllRoutines();
    // Set before the drive starts, since the loop uses the multiplier from its first step.
    ApplyTalentMultiplier();
    if (PlaceMainGear())
    {
        StartRoutine(DriveLoop());
    }
}

// Picks the cell in three steps: a cell the level marks, else a random interior one, else a draw
// from the cells that pass CanHoldMainGear. The gear is created only once a cell has passed that
// check.
bool GearSpawner::PlaceMainGear()
{
    const auto size = _grid->GridSize();
    if (size.x <= 0 || size.y <= 0)
    {
        Engine::Log::Error("The level has no board for the main gear");
        return false;
    }
    const auto& cells = _levelConfig->Grid().CustomCellDatas();
    auto cell =
        std::find_if(cells.begin(), cells.end(),
                     [](const Meta::CellData& c) { return Meta::HasFlag(c.Flags(), Meta::CellFlags::MainGear); });
    const bool marked = cell != cells.end();
    // The upper bound is exclusive, as the pool index further down relies on: a width of 5 draws x
    // from 1 to 3 and stays off the border. A side shorter than 3 has no interior.
    Engine::Vector2Int coord(Engine::Random::Range(1, size.x - 1), 0);
    // Drawn in its own statement so that x always takes the first random number; the order of two
    // calls within one argument list is not fixed.
    coord.y = Engine::Random::Range(1, size.y - 1);
    if (marked)
    {
        coord = cell->Coord();
    }
    else if (!CanHoldMainGear(coord))
    {
        // The interior draw hit a locked cell or left a narrow board: draw among the cells that can hold it,
        // the interior ones first.
        std::vector<Engine::Vector2Int> interior;
        std::vector<Engine::Vector2Int> any;
        for (const auto& point : _grid->Points())
        {
            const auto c = point->Coord();
            if (!CanHoldMainGear(c))
            {
                continue;
            }
            any.push_back(c);
            if (c.x >= 1 && c.x < size.x - 1 && c.y >= 1 && c.y < size.y - 1)
            {
                interior.push_back(c);
            }
        }
        // The list of any cells includes the interior ones too, so it is the fallback only when no
        // interior cell is free.
        const auto& pool = interior.empty() ? any : interior;
        if (pool.empty())
        {
            Engine::Log::Error("The board has no free cell for the main gear");
            return false;
        }
        coord = pool[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(pool.size())))];
    }
    // This matters for a marked cell, which has not been checked so far; a drawn one has already
    // passed.
    if (!CanHoldMainGear(coord))
    {
        Engine::Log::ErrorF("The main gear's cell ({}, {}) cannot hold it", coord.x, coord.y);
        return false;
    }
    // True when the coordinates add up to an odd number: (2, 3) gives 5 and true, (2, 2) gives 4
    // and false.
    _aligner->OddRotated = ((coord.x + coord.y) % 2) != 0;

    auto& mainGear = _spawner->Instantiate<GearItem>(*_autoRotateGear, GetTransform());
    _autoRotate = mainGear;
    // Whatever the template says, the drive's gear never leaves its cell.
    mainGear.SetCanMove(false);
    mainGear.Init(Meta::GearConfig(_gearsMeta->GetSingleForm(), -1), true);
    _placement->PlaceItem(mainGear, {GameGridExtensions::GetPoint(*_grid, coord)});
    // The result of the placement is read from the gear itself: without points it is not on the
    // board, and the caller then starts no drive.
    if (mainGear.Points().empty())
    {
        Engine::Log::ErrorF("The main gear could not be placed on ({}, {})", coord.x, coord.y);
        return false;
    }
    return true;
}

bool GearSpawner::CanHoldMainGear(Engine::Vector2Int coord) const
{
    // The bounds are tested before the point is fetched, and the point may still be null, which
    // counts as unable to hold the gear.
    if (!GameGridExtensions::IsOnGrid(*_grid, coord))
    {
        return false;
    }
    auto point = GameGridExtensions::GetPoint(*_grid, coord);
    return point && point->HasFlag(Meta::CellFlags::Unlocked) && !point->HasFlag(Meta::CellFlags::TutorialBlock);
}

void GearSpawner::ApplyTalentMultiplier()
{
    // Reset first, so a level start that finds no talent value does not keep the former one.
    _gearSpeedMlp = 1.0f;
    float value = 0.0f;
    // The talent speeds the gears up: its multiplier divides the step duration.
    if (_talentsProgress &&
        Progress::TalentsProgressExtensions::TryGetGameplayValue(*_talentsProgress, Meta::TalentId::GearRotationSpeed,
                                                                 value) &&
        value > 0.0f)
    {
        // A talent value of 1.25 gives 0.8, so a step of 0.5 seconds takes 0.4. Values of zero or
        // less never get here, which rules out a division by zero.
        _gearSpeedMlp = 1.0f / value;
    }
}

Engine::Routine GearSpawner::DriveLoop()
{
    while (true)
    {
        // Read anew for each step, so a changed base duration takes effect with the next one.
        const float stepDuration = _baseStats->MainGearStepDuration() * _gearSpeedMlp;
        auto* mainGear = _autoRotate.Get();
        // With no gear on the board the loop looks again next frame; without that yield it would
        // spin forever inside one frame.
        if (mainGear == nullptr || mainGear->Points().empty())
        {
            co_yield Engine::Wait::Frame{};
            continue;
        }
        // With the gear on (2, 2), index 1 adds (-1, 0) and drives the cell (1, 2). The index then
        // runs through 2, 3 and 0.
        const auto target = mainGear->Points().front()->Coord() + DirectionsLoop[static_cast<size_t>(_currentDirIndex)];
        if (GameGridExtensions::IsOnGrid(*_grid, target))
        {
            mainGear->SetNeighbours({GameGridExtensions::GetPoint(*_grid, target)});
        }
        else
        {
            // A side off the board still gets its rotation, only with no neighbour to drive, so
            // gears on the border keep the same four-step cycle.
            mainGear->SetNeighbours({});
        }
        co_yield mainGear->StartRotation(RotationDirection::CounterClockwise, stepDuration);
        _currentDirIndex = (_currentDirIndex + 1) % static_cast<int>(DirectionsLoop.size());
        if (stepDuration <= 0.0f)
        {
            // A zero-length step still takes a frame, so the loop never spins within one.
            co_yield Engine::Wait::Frame{};
        }
    }
}

void GearSpawner::OnStageStart(GameLoop::GameplayStage stage, const std::shared_ptr<Meta::ILevelWaveSettings>& wave)
{
    // Stored before the offer is dealt, because TryGenerateLockedGear compares the wave's number.
    _wave = wave;
    if (stage == GameLoop::GameplayStage::Prepare)
    {
        Respawn();
        _rvGearsInWave = 0;
    }
}

void GearSpawner::OnGameOver(GameLoop::LevelEndResult /*result*/)
{
    StopAllRoutines();
}

// The gear is returned before Init, which the callers do themselves because only they know its
// config and whether it is locked.
GearItem& GearSpawner::CreateOfferedGear()
{
    auto& gear = _spawner->Instantiate<GearItem>(*_gearTemplate, _sortingRoot->Root());
    gear.GetTransform().SetLocalScale({_scale, _scale, _scale});
    return gear;
}

// Deals exactly the given gears, all of them unlocked, without the slot weights or the level's
// allowed list. An empty list leaves the row empty.
void GearSpawner::Respawn(const std::vector<Meta::GearConfig>& configs)
{
    _sortingRoot->Clear();
    for (const auto& config : configs)
    {
        auto& gear = CreateOfferedGear();
        gear.Init(config, true);
        _sortingRoot->Add(gear);
        Spawned.Raise(gear);
    }
}

void GearSpawner::Respawn()
{
    if (_nextRespawn)
    {
        // The request is taken out and cleared before dealing, so it serves one offer only, and a
        // Spawned listener that requests another one does not have it wiped.
        auto prepared = std::move(*_nextRespawn);
        _nextRespawn.reset();
        Respawn(prepared);
        return;
    }
    _sortingRoot->Clear();
    for (int index = 0; index < 3; ++index)
    {
        const auto& slot = _shopSlots->GetSlot(index);
        auto drawn = SelectRandGearConfig(slot);
        // A slot without a draw is skipped, so the row can hold fewer than three gears.
        if (!drawn)
        {
            continue;
        }
        Meta::GearConfig config = *drawn;
        bool locked = false;
        // Only the third slot can turn into a locked gear, and the index test comes first so the
        // other slots use no random number for it.
        if (index == 2 && TryGenerateLockedGear())
        {
            const auto& all = _gearsMeta->Configs();
            auto better = std::find_if(all.begin(), all.end(),
                                       [&](const Meta::GearConfig& c) { return c.Level == 3 && c.Id == config.Id; });
            // If the drawn gear has no level 3 config under the same Id, it stays as drawn,
            // unlocked and uncounted.
            if (better != all.end())
            {
                config = *better;
                ++_rvGearsInWave;
                locked = true;
            }
        }
        auto& gear = CreateOfferedGear();
        gear.Init(config, !locked);
        _sortingRoot->Add(gear);
        Spawned.Raise(gear);
    }
}

std::optional<Meta::GearConfig> GearSpawner::SelectRandGearConfig(const Meta::GearShopSlot& slot) const
{
    const auto& allowedRewards = _levelConfig->GearSettings().AllowedRewards();
    std::vector<Meta::WeightableReward> types;
    for (const auto& reward : slot.Rewards())
    {
        if (std::find(allowedRewards.begin(), allowedRewards.end(), reward.RewardType()) != allowedRewards.end())
        {
            types.push_back(reward);
        }
    }
    // Each round draws a reward type by weight and removes it. A type without a level 1 gear thus
    // gives way to the remaining ones, and the loop ends after at most as many rounds as there are
    // types.
    while (!types.empty())
    {
        const auto* drawn = Hollin::Utils::WeightableExtensions::GetWeightedItem(types);
        if (drawn == nullptr)
        {
            break;
        }
        // Copied, because the erase below destroys or shifts the element that drawn points to.
        const std::string type = drawn->RewardType();
        std::vector<Meta::GearConfig> candidates;
        for (const auto& config : _allowedGearConfigs)
        {
            if (config.Reward.Type == type && config.Level == 1)
            {
                candidates.push_back(config);
            }
        }
        // The drawn pointer lies inside the vector, so its distance from data() is the index to
        // erase: the third element gives begin() + 2.
        types.erase(types.begin() + (drawn - types.data()));
        if (const auto* chosen = Hollin::Utils::WeightableExtensions::GetWeightedItem(candidates))
        {
            return *chosen;
        }
    }
    Engine::Log::ErrorF("Cant find gear for slot: {}", slot.Index + 1);
    // The last resort draws from all the gears allowed on this level, whatever their level or
    // reward type.
    if (const auto* any = Hollin::Utils::WeightableExtensions::GetWeightedItem(_allowedGearConfigs))
    {
        return *any;
    }
    return std::nullopt;
}

bool GearSpawner::TryGenerateLockedGear() const
{
    const auto& rv = _baseStats->RvGear();
    if (_levelConfig->Base().Number() < rv.LevelMin)
    {
        return false;
    }
    // Without a wave this condition is passed over, and the remaining ones decide.
    if (_wave && _wave->Number() < rv.WaveMin)
    {
        return false;
    }
    if (_rvGearsInWave > rv.WaveCap)
    {
        return false;
    }
    // With a Chance of 0.25, a random value of 0.2 grants the locked gear and 0.3 does not.
    return Engine::Random::Value() < rv.Chance;
}

void GearSpawner::Take(GridItem& item)
{
    // The row holds gears only, so any other kind of item is ignored here and in ReturnItem.
    if (auto* gear = dynamic_cast<GearItem*>(&item))
    {
        _sortingRoot->Remove(*gear);
    }
}

void GearSpawner::ReturnItem(GridItem& item)
{
    if (auto* gear = dynamic_cast<GearItem*>(&item))
    {
        _sortingRoot->Return(*gear);
        gear->SetAsNotPlaced();
    }
}
} // namespace Core::GameGrid
