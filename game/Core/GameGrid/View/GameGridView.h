/*
 * Holds the board's cells as weakly checked references, together with the services and views
 * needed to rebuild them. Injection supplies the services, Setup the scene objects and SetViews
 * the parts built after the cells; Init then uses all three. Subclasses join in through two empty
 * hooks.
 */
#pragma once

#include "engine/Core/Transform.h"
#include "engine/Scenes/ObjectTemplate.h"

#include "Core/GameGrid/Grid/IGameGrid.h"
#include "Core/GameGrid/PointsManager/IGridPointsManager.h"
#include "Hollin/Services/IObjectSpawner.h"

#include <memory>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Meta
{
class ILevelConfig;
}

namespace Core::GameGrid
{
class GridBg;
class GridCell;
class GridResourcesCounter;

// The cell views of the board, one per point, built anew at every level start.
class GameGridView : public Engine::DI::Injectable<GameGridView>
{
public:
    void Construct(std::shared_ptr<Hollin::Services::IObjectSpawner> objectSpawner, std::shared_ptr<IGameGrid> grid,
                   std::shared_ptr<IGridPointsManager> pointsManager);
    // The root is dereferenced as soon as a template is set and the grid has points, so both are
    // given together.
    void Setup(Engine::Transform& cellsRoot, std::shared_ptr<const Engine::ObjectTemplate> cellTemplate)
    {
        _cellsRoot = cellsRoot;
        _cellTemplate = std::move(cellTemplate);
    }
    // The background and the rate counters that Init builds with the cells.
    void SetViews(GridBg* bg, GridResourcesCounter* resourcesCounter);
    // Swaps the template only: cells already on the board stay as they are until the next Init.
    void SetCellTemplate(std::shared_ptr<const Engine::ObjectTemplate> cellTemplate)
    {
        _cellTemplate = std::move(cellTemplate);
    }

    void Init(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig);
    [[nodiscard]] std::vector<GridCell*> Cells() const;
    [[nodiscard]] Engine::Transform& PointsRoot() const { return GetTransform(); }

protected:
    // Called through the points manager's event, which Construct subscribes to.
    virtual void OnPreviewStateChanged(bool /*isInPreview*/) {}
    // Runs inside Init after the new cells exist and before the background and the counter are
    // built.
    virtual void OnCellsSpawned() {}

private:
    void SpawnCells();

    Engine::Ref<Engine::Transform> _cellsRoot;
    std::shared_ptr<const Engine::ObjectTemplate> _cellTemplate;
    // This view and the counter are optional; Init skips whichever is unset or gone.
    Engine::Ref<GridBg> _bg;
    Engine::Ref<GridResourcesCounter> _resourcesCounter;
    std::shared_ptr<Hollin::Services::IObjectSpawner> _objectSpawner;
    std::shared_ptr<IGameGrid> _grid;
    std::shared_ptr<IGridPointsManager> _pointsManager;
    std::vector<Engine::Ref<GridCell>> _createdCells;
};
} // namespace Core::GameGrid
