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
    // The box's twelve edges as developer lines for delay seconds (dev builds with debug drawing on). Each face
    // is walked from (min x, min z): blue, red, yellow, magenta; the upright edges are white, grey, green, cyan.
    static void DrawGizmos(const Engine::Bounds& bounds, float delay = 0.0f);
};
} // namespace Hollin::Utils
