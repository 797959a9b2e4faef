/*
 * Ties a gear's configuration, cogs, collider and reward display together as it is initialised,
 * placed, taken, upgraded and rotated. The cogs belong to the builder's list, which Gears()
 * exposes, and most transitions end by realigning them, since their angle depends on the cell they
 * occupy. Construct and Setup must run before Init, and Init before placement or a stats update,
 * because those dereference the configuration.
 */
#include "Core/GameGrid/GridItems/GearItem/GearItem.h"

#include "Core/GameGrid/Grid/GameGridExtensions.h"
#include "Core/GameGrid/GridItems/GearItem/GearAligner.h"
#include "Core/GameGrid/GridItems/GearItem/GearItemAnimations.h"
#include "Core/GameGrid/GridItems/GearItem/GearItemView.h"
#include "Core/GameGrid/GridItems/GearItem/GearRewardView.h"
#include "Core/GameGrid/GridItems/GearItem/GearRotationSystem.h"
#include "Core/GameGrid/GridItems/GearItem/GearView.h"
#include "Core/GameGrid/GridItems/GearItem/GearViewBuilder.h"
#include "Core/GamePauser/IGamePauser.h"
#include "Meta/GearsMeta.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Log/Log.h"
#include "engine/Physics/BoxCollider.h"
#include "engine/Ui/WorldText.h"

namespace Core::GameGrid
{
void GearItem::Construct(std::shared_ptr<IGridPointsManager> gridPointsManager, std::shared_ptr<IGameGrid> grid,
                         std::shared_ptr<GearAligner> aligner, std::shared_ptr<Meta::GearsMeta> gearsMeta,
                         std::shared_ptr<GamePauser::IGamePauser> gamePauser)
{
    _gridPointsManager = std::move(gridPointsManager);
    _grid = std::move(grid);
    _aligner = std::move(aligner);
    _gearsMeta = std::move(gearsMeta);
    _gamePauser = std::move(gamePauser);
}

void GearItem::Setup(GearViewBuilder& builder, GearRewardView& rewardView, GearItemView* gearItemView,
                     GearItemAnimations* animations)
{
    _builder = builder;
    _rewardView = rewardView;
    _gearItemView = gearItemView;
    _animations = animations;
}

void GearItem::Awake()
{
    if (auto* builder = _builder.Get())
    {
        builder->RewardRequested.Add(this, &GearItem::OnBuilderRewardRequested);
    }
}

void GearItem::Init(const Meta::GearConfig& config, bool isUnlocked)
{
    // The configuration is stored before the builder runs, because GetLocalCoords() reads it and
    // the builder receives this item. Alignment and reward display follow, as both work on the
    // builder's cogs.
    _config = std::make_shared<const Meta::GearConfig>(config);
    SetUnlockedValue(isUnlocked);
    SetLevelValue(config.Level);
    _builder->Init(*this);
    _aligner->AlignGears(*this);
    _rewardView->Show(config.Reward, Gears());
    if (auto* view = _gearItemView.Get())
    {
        view->Init(*this);
    }
}

std::vector<Engine::Vector2Int> GearItem::GetLocalCoords() const
{
    // Before Init there is no configuration, so the base item's coordinates are used.
    return _config ? _config->LocalCoords() : GridItem::GetLocalCoords();
}

const std::vector<GearView*>& GearItem::Gears() const
{
    return _builder->Gears();
}

Engine::BoxCollider* GearItem::Collider() const
{
    return _builder->Collider();
}

int GearItem::StepsCount() const
{
    const auto& cogs = Gears();
    // The zero test also guards the division below.
    if (cogs.empty() || cogs.front()->Rotation() == 0.0f)
    {
        return 0;
    }
    // Steps in a full turn, with the fraction cut off: 45 degrees gives 8, and 50 gives 7.
    return static_cast<int>(360.0f / cogs.front()->Rotation());
}

Engine::Transform* GearItem::RewardRoot() const
{
    auto* view = _rewardView.Get();
    auto* label = view != nullptr ? view->Label() : nullptr;
    // Falls back to the gear's own transform when there is no reward view or label, so the result
    // is never null.
    return label != nullptr ? &label->GetTransform() : &GetTransform();
}

void GearItem::SetColliderEnabled(bool enabled) const
{
    if (auto* collider = Collider())
    {
        collider->SetEnabled(enabled);
    }
}

void GearItem::HandleGridPlaced(const GridPointList& points)
{
    GridItem::HandleGridPlaced(points);
    _neighbours = GameGridExtensions::GetNeighbours(*_grid, points);
    for (auto* cog : Gears())
    {
        // Each cog gets its cell before AlignGears runs; otherwise it would be aligned by its
        // previous cell or local coordinate.
        cog->SetPoint(cog->FindPoint());
    }
    _rewardView->Show(_config->Reward, Gears());
    // The collider is off while the gear is on the board; SetAsNotPlaced turns it on again.
    SetColliderEnabled(false);
    _aligner->AlignGears(*this);
}

void GearItem::SetAsNotPlaced()
{
    // Off the board the cogs have no cells and align by their local coordinates.
    for (auto* cog : Gears())
    {
        cog->SetPoint(nullptr);
    }
    _rewardView->SetNotPlacedColor();
    SetColliderEnabled(true);
    _aligner->AlignGears(*this);
}

void GearItem::UpgradeLevel(int lvl)
{
    GridItem::UpgradeLevel(lvl);
    if (auto* animations = _animations.Get())
    {
        animations->PlayMerge();
    }
    for (auto* cog : Gears())
    {
        cog->PlayMergeVfx();
    }
    _aligner->AlignGears(*this);
}

bool GearItem::HasConfigForLevel(int level) const
{
    // Returns false rather than failing when the item has not been initialised.
    if (!_config || !_gearsMeta)
    {
        return false;
    }
    const auto& configs = _gearsMeta->Configs();
    // Id and form must both match, so a level that exists only for another form does not count.
    return std::any_of(configs.begin(), configs.end(),
                       [&](const Meta::GearConfig& c)
                       { return c.Id == _config->Id && c.Form().Id() == _config->Form().Id() && c.Level == level; });
}

void GearItem::OnStatsUpdated()
{
    const auto& configs = _gearsMeta->Configs();
    auto found =
        std::find_if(configs.begin(), configs.end(),
                     [&](const Meta::GearConfig& c)
                     { return c.Id == _config->Id && c.Form().Id() == _config->Form().Id() && c.Level == Level(); });
    if (found == configs.end())
    {
        // A missing level is a table error; the gear keeps its last configuration rather than failing the merge.
        Engine::Log::ErrorF("No gear config: {} {} level {}", _config->Id, _config->Form().Id(), Level());
    }
    else
    {
        // A fresh copy replaces the pointer, leaving the old configuration unchanged for other
        // holders.
        _config = std::make_shared<const Meta::GearConfig>(*found);
    }
    _rewardView->Show(_config->Reward, Gears());
    // Raised even when no configuration was found, since the level itself may have changed.
    StatsUpdated.Raise();
}

void GearItem::SetTaken(bool isTaken)
{
    GridItem::SetTaken(isTaken);
    SetColliderEnabled(!isTaken);
}

Engine::Routine GearItem::StartRotation(RotationDirection dir, float time)
{
    auto network = GearRotationSystem::GetRotationNetwork(*this, dir, *_gridPointsManager);
    // All cogs of the network are started in one pass with the same duration, so they turn
    // together. The routine then only waits for that time.
    for (auto& [cog, direction] : network)
    {
        cog->RotateStep(direction, time);
    }
    co_yield WaitForSeconds(time);
}

Engine::Routine GearItem::WaitForSeconds(float time)
{
    float elapsed = 0.0f;
    while (true)
    {
        // Tested before the first yield, so a zero or negative time finishes without waiting a
        // frame.
        if (elapsed >= time)
        {
            co_return;
        }
        // A loop rather than a single test, so time is added only once the pause is over. Without
        // a pauser the wait simply runs.
        while (_gamePauser && _gamePauser->IsPaused())
        {
            co_yield Engine::Wait::Frame{};
        }
        elapsed += Engine::Time::DeltaTime();
        co_yield Engine::Wait::Frame{};
    }
}
} // namespace Core::GameGrid
