#pragma once

#include <vector>

#include "Core/GameGrid/Grid/GridPoint/GridPointState.h"
#include "engine/Math/Color.h"

namespace Core::GameGrid
{
// A colour per cell view state.
class CellViewConfig
{
public:
    struct ColorByState
    {
        GridPointState State = GridPointState::Default;
        Engine::Color Color;
    };

    CellViewConfig() = default;
    explicit CellViewConfig(std::vector<ColorByState> colorsByState) : _colorsByState(std::move(colorsByState)) {}

    // The colour of the first entry of the state; without one, an error and the first entry's colour (white when
    // there are none).
    [[nodiscard]] Engine::Color GetColor(GridPointState state) const;

private:
    std::vector<ColorByState> _colorsByState;
};
} // namespace Core::GameGrid
