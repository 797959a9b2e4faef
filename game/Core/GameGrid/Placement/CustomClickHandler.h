#pragma once

#include <functional>

#include "Core/GameGrid/Placement/IGridItemClickHandler.h"

namespace Core::GameGrid
{
// Sends taps to a callback; while installed the facade's ItemClicked stays silent.
class CustomClickHandler final : public IGridItemClickHandler
{
public:
    explicit CustomClickHandler(std::function<void(GridItem&)> onClicked) : _onClicked(std::move(onClicked)) {}

    [[nodiscard]] Engine::EventView<GridItem&> ItemClicked() override { return _itemClicked; }
    void HandleItemClicked(GridItem& item) override
    {
        if (_onClicked)
        {
            _onClicked(item);
        }
    }

private:
    Engine::Event<GridItem&> _itemClicked;
    std::function<void(GridItem&)> _onClicked;
};
} // namespace Core::GameGrid
