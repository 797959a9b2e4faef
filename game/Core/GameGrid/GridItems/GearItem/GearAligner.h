#pragma once

#include "engine/DI/Ctor.h"

namespace Core::GameGrid
{
class GearItem;

// Gives every cog its starting angle so that cogs on neighbouring cells mesh: cells of the main gear's chessboard
// colour start at 0, the others half a step turned.
class GearAligner
{
public:
    using Inject = Engine::DI::Ctor<>;

    void AlignGears(GearItem& gear) const;

    // The parity of the main gear's cell, written when the main gear is placed.
    bool OddRotated = false;
};
} // namespace Core::GameGrid
