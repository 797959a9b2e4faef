/*
 * Declares the concrete register behind IGridPointsManager: three cell lists (occupied, previewed,
 * silently reserved) from which GetPointState computes a look, plus two events that tell listeners
 * about the preview. The getters for the lists return references to the live members, so their
 * contents change with later calls.
 */
#pragma once

#include "engine/Core/Transform.h"

#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "engine/DI/Ctor.h"

namespace Core::GameGrid
{
class GridPointsManager final : public IGridPointsManager
{
public:
    using Inject = Engine::DI::Ctor<>;

    [[nodiscard]] Engine::EventView<bool> PreviewStateChanged() override { return _previewStateChanged; }
    [[nodiscard]] const GridPointList& PreviewPoints() const override { return _previewPoints; }
    [[nodiscard]] const Register& BusyPoints() const override { return _busyPoints; }
    void SetForcePreview(bool isPreview) override;
    void SetPreviewPoints(const GridPointList& points, GridItem* newItem) override;
    bool TryApplyItemToPreviewPoints(GridItem& gridItem, Engine::Transform* parent) override;
    TakeGridItemResponse TryTakeItem(const GridPoint& point) override;
    bool FindItemByPoint(const GridPoint& point, ItemOnGridInfo& info) const override;
    bool FindPointsByItem(const GridItem& item, GridPointList& points) const override;
    void MoveItem(GridItem& item, const GridPointList& newPoints, bool applyPosition) override;
    void RemoveItem(GridItem& item) override;
    void Clear() override;
    void ResetPreviewPoints() override;
    bool IsBusy(const GridPoint& point, ItemOnGridInfo& info) const override;
    [[nodiscard]] std::vector<GridItem*> GetAllItems() const override;
    [[nodiscard]] Engine::EventView<> PreviewPointsUpdated() override { return _previewPointsUpdated; }
    // Only stores the list; a cell's look follows at its next repaint.
    void SetSilentBusyPoints(GridPointList points) override { _silentBusyPoints = std::move(points); }
    // Keeps a plain pointer, so the grid must outlive its use here.
    void Init(IGameGrid& gameGrid) override { _grid = &gameGrid; }

    // Plays no part in GetPointState; SetForcePreview stores it and raises PreviewStateChanged.
    [[nodiscard]] bool ForcePreview() const { return _forcePreview; }
    // Computes without storing; UpdatePointState writes the result to the point.
    [[nodiscard]] GridPointState GetPointState(const GridPoint& point, const GridItem* newItem) const;

private:
    // The iterator is invalidated by any insertion into or erasure from _busyPoints.
    [[nodiscard]] Register::const_iterator Find(const GridItem& item) const;
    void UpdatePointState(GridPoint& point, const GridItem* newItem) const;

    Engine::Event<bool> _previewStateChanged;
    Engine::Event<> _previewPointsUpdated;
    bool _forcePreview = false;
    Register _busyPoints;
    GridPointList _previewPoints;
    // Cells that count as busy though no item covers them.
    GridPointList _silentBusyPoints;
    // Null until Init; only the neighbour test for locked ground uses it.
    IGameGrid* _grid = nullptr;
};
} // namespace Core::GameGrid
