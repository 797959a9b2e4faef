#pragma once

#include "Core/GameGrid/Grid/GameGrid.h"
#include "Core/GameGrid/Placement/GameGridPlacement.h"
#include "Core/GameGrid/View/BoardCamera.h"
#include "engine/Core/Ref.h"
#include "engine/DI/MonoInstaller.h"

namespace Core::GameGrid
{
// The board's bindings in the "Gameplay" container: the board, its occupancy register, its input facade and the
// placement rules.
class GridInstaller : public Engine::DI::MonoInstaller
{
public:
    void Setup(GameGrid& grid, GameGridPlacement& placement, BoardCamera& boardCamera)
    {
        _grid = grid;
        _placement = placement;
        _boardCamera = boardCamera;
    }
    void InstallBindings(Engine::DI::Container& container) override;

private:
    Engine::Ref<GameGrid> _grid;
    Engine::Ref<GameGridPlacement> _placement;
    Engine::Ref<BoardCamera> _boardCamera;
};
} // namespace Core::GameGrid
