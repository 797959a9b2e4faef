#pragma once

#include "engine/DI/Ctor.h"

namespace Core::GameGrid
{
// STAND-IN until the board arrives: the board's gear aligner, a plain class the "Gameplay" container creates.
// The board replaces this class with the real one and its injected services.
class GearAligner
{
public:
    using Inject = Engine::DI::Ctor<>;
};
} // namespace Core::GameGrid
