/*
 * Registers the board's services in the container, mixing objects that already exist in the scene
 * with types the container is left to supply. The board, the input facade and the camera are bound
 * from the references given to Setup, so Setup has to run before InstallBindings dereferences
 * them.
 */
#include "Core/GameGrid/Installers/GridInstaller.h"

#include "Core/GameGrid/Grid/GameGrid.h"
#include "Core/GameGrid/Placement/GameGridPlacement.h"
#include "Core/GameGrid/Placement/Helpers/GridItemClickChecker.h"
#include "Core/GameGrid/Placement/Helpers/ItemPlacementHelper.h"
#include "Core/GameGrid/Placement/Helpers/ItemUpgradeHelper.h"
#include "Core/GameGrid/PointsManager/GridPointsManager.h"
#include "engine/DI/Container.h"

namespace Core::GameGrid
{
void GridInstaller::InstallBindings(Engine::DI::Container& container)
{
    container.Bind<GridItemClickChecker>();
    container.Bind<GameGrid>().As<IGameGrid>().FromInstance(*_grid);
    container.Bind<GridPointsManager>().As<IGridPointsManager>();
    // One instance stands behind all three interfaces, so those who listen for placements or
    // clicks hear the same object that others command.
    container.Bind<GameGridPlacement>()
        .As<IGridPlacement, IGridItemPlacementEvents, IGridItemClickEvents>()
        .FromInstance(*_placement);
    container.Bind<ItemPlacementHelper>();
    container.Bind<ItemUpgradeHelper>();
    container.Bind<BoardCamera>().FromInstance(*_boardCamera);
}
} // namespace Core::GameGrid
