/*
 * Keeps the common state of a board item and announces its changes through events. The public
 * changers store a value and raise the matching event, while the protected setters let a subclass
 * write the same fields silently. The virtual methods are where a subclass adds its own reaction;
 * an override that does not call the base also drops the base's store and event.
 */
#pragma once

#include "Hollin/Vibrations/IVibrationsService.h"

#include <memory>
#include <string>

#include "Core/GameGrid/Grid/GridPoint/GridPoint.h"
#include "Core/GameGrid/GridItems/GridItem/IGridItem.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
// Anything that can lie on the board's cells: its level, its shape and the cells it covers once placed.
class GridItem : public Engine::DI::Injectable<GridItem>, public IGridItem
{
public:
    Engine::Event<GridItem&> PointerDown;
    Engine::Event<> StatsUpdated;
    Engine::Event<> Upgraded;
    Engine::Event<> Placed;
    Engine::Event<> Unlocked;
    Engine::Event<> Taken;

    // The service is optional: UpgradeLevel skips the vibration when it is null.
    void Construct(std::shared_ptr<Hollin::Vibrations::IVibrationsService> vibrationsService)
    {
        _vibrationsService = std::move(vibrationsService);
    }

    [[nodiscard]] bool CanMove() const { return _canMove; }
    void SetCanMove(bool canMove) { _canMove = canMove; }
    [[nodiscard]] int Level() const override { return _level; }
    [[nodiscard]] virtual Engine::Vector2Int Size() const { return _size; }
    void SetSize(Engine::Vector2Int size) { _size = size; }
    [[nodiscard]] std::string Id() const override { return _id; }
    // Set from outside through SetPlacedOnLocked; placing or unlocking the item in this class does
    // not touch it.
    [[nodiscard]] virtual bool PlacedOnLocked() const { return _placedOnLocked; }
    void SetPlacedOnLocked(bool placedOnLocked) { _placedOnLocked = placedOnLocked; }
    [[nodiscard]] bool IsTaken() const { return _isTaken; }
    [[nodiscard]] bool IsUnlocked() const { return _isUnlocked; }
    [[nodiscard]] const GridPointList& Points() const { return _points; }

    // The engine's press on the item.
    void OnPointerDown() { PointerDown.Raise(*this); }
    virtual void UpgradeLevel(int lvl);
    void Unlock();
    virtual void HandleGridPlaced(const GridPointList& points);
    virtual void SetTaken(bool isTaken);
    // UpgradeLevel calls this after storing the level and before raising Upgraded, so an override
    // can recompute what depends on the level before Upgraded listeners run.
    virtual void OnStatsUpdated() { StatsUpdated.Raise(); }
    // By default the rectangle of Size, x in the outer loop.
    [[nodiscard]] std::vector<Engine::Vector2Int> GetLocalCoords() const override;

protected:
    // These three write the field without an event or vibration, unlike UpgradeLevel, Unlock and
    // HandleGridPlaced.
    void SetLevelValue(int level) { _level = level; }
    void SetUnlockedValue(bool isUnlocked) { _isUnlocked = isUnlocked; }
    void SetPointsValue(GridPointList points) { _points = std::move(points); }

private:
    bool _canMove = true;
    std::shared_ptr<Hollin::Vibrations::IVibrationsService> _vibrationsService;
    int _level = 1;
    // GetLocalCoords reads this field and not the virtual Size(), so a subclass that overrides
    // Size() must override GetLocalCoords too if the cells should follow.
    Engine::Vector2Int _size{1, 1};
    std::string _id;
    bool _placedOnLocked = false;
    bool _isTaken = false;
    bool _isUnlocked = true;
    GridPointList _points;
};
} // namespace Core::GameGrid
