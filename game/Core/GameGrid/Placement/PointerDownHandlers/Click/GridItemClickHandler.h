/*
 * Turns a handled tap into an event: HandleItemClicked raises it with the item, and listeners
 * subscribe through the view from ItemClicked. The handler changes nothing on the item itself, so
 * the effect of a tap lies with the listeners.
 */
#pragma once

#include "Core/GameGrid/Placement/IGridItemClickHandler.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::GameGrid
{
class GameGridPlacement;

// The default tap handler: reports the tap through the facade.
class GridItemClickHandler : public Engine::Component, public IGridItemClickHandler
{
public:
    [[nodiscard]] Engine::EventView<GridItem&> ItemClicked() override { return _itemClicked; }
    void HandleItemClicked(GridItem& item) override { _itemClicked.Raise(item); }
    void Init(GameGridPlacement& placement) { _placement = placement; }

private:
    Engine::Event<GridItem&> _itemClicked;
    Engine::Ref<GameGridPlacement> _placement;
};
} // namespace Core::GameGrid
