#pragma once

#include "engine/Math/Bounds.h"
#include "engine/Math/Vector3.h"

namespace Hollin::Utils
{
// Queries on axis-aligned boxes.
class BoundsExtensions
{
public:
    // x, y and z drawn in that order, each an engine float range over its axis (both ends possible).
    [[nodiscard]] static Engine::Vector3 GetRandomPointInside(const Engine::Bounds& bounds);
};
} // namespace Hollin::Utils
