/*
 * Holds one cell's fixed placement alongside its changing flags, reservation and shown state. Two
 * kinds of writers exist: UpdateState, AddFlag, RemoveFlag and SetLocked raise StateUpdated,
 * whereas the inline setters store silently. Cells are passed around as shared pointers, so all
 * holders see the same state.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/GameGrid/Grid/GridPoint/GridPointState.h"
#include "Hollin/Utils/Grid/2D/Grid2DPlacement.h"
#include "Meta/CellFlags.h"
#include "engine/Events/Event.h"

namespace Core::GameGrid
{
// One cell of the board: its coordinate and world centre, the level's flags for it and the look it shows.
class GridPoint
{
public:
    GridPoint(Hollin::Utils::Grid2DPlacement placement, Meta::CellFlags flags) : _placement(placement), _flags(flags) {}

    // Raised when the shown state really changes and on every flag change.
    Engine::Event<> StateUpdated;

    [[nodiscard]] const Hollin::Utils::Grid2DPlacement& Placement() const { return _placement; }
    [[nodiscard]] Engine::Vector2Int Coord() const { return _placement.Coord(); }
    [[nodiscard]] const Engine::Vector3& Position() const { return _placement.Position(); }

    [[nodiscard]] Meta::CellFlags Flags() const { return _flags; }
    // Replaces the whole flag set without raising StateUpdated; listeners learn nothing until a
    // later notifying call.
    void SetFlags(Meta::CellFlags flags) { _flags = flags; }
    [[nodiscard]] bool HasFlag(Meta::CellFlags flag) const { return Meta::HasFlag(_flags, flag); }
    [[nodiscard]] bool IsReserved() const { return _isReserved; }
    [[nodiscard]] GridPointState State() const { return _state; }
    // Silent counterpart of UpdateState. A following UpdateState with the same value returns early
    // and raises nothing either.
    void SetState(GridPointState state) { _state = state; }
    // Derived from the flags, so a cell created with no flags starts locked.
    [[nodiscard]] bool IsLocked() const { return !HasFlag(Meta::CellFlags::Unlocked); }

    void UpdateState(GridPointState state);
    void AddFlag(Meta::CellFlags flag);
    void RemoveFlag(Meta::CellFlags flag);
    void SetLocked(bool isLocked);
    void Unlock() { SetLocked(false); }
    // Independent of the flags and the shown state, and raises no event.
    void SetReserved(bool isReserved) { _isReserved = isReserved; }

private:
    Hollin::Utils::Grid2DPlacement _placement;
    Meta::CellFlags _flags = Meta::CellFlags::None;
    bool _isReserved = false;
    GridPointState _state = GridPointState::Default;
};

using GridPointPtr = std::shared_ptr<GridPoint>;
using GridPointList = std::vector<GridPointPtr>;
} // namespace Core::GameGrid
