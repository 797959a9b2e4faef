/*
 * Keeps the candidate looks of a cell; Show hands the cell to them, and each switches itself on or
 * off.
 */
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::GameGrid
{
class GridCell;
class GridViewType;

// The cell-kind looks of one cell.
class GridCellTypeView : public Engine::Component
{
public:
    // Replaces the whole list; the new views are first updated by the next Show.
    void SetViews(std::vector<Engine::Ref<GridViewType>> views) { _views = std::move(views); }
    void Show(GridCell& cell);

private:
    std::vector<Engine::Ref<GridViewType>> _views;
};
} // namespace Core::GameGrid
