/*
 * Picks random points in an axis-aligned box and draws the box as coloured debug lines, both from
 * its min and max corners.
 */
#include "Hollin/Utils/Math/BoundsExtensions.h"

#include "engine/Math/Color.h"
#include "engine/Random/Random.h"
#include "engine/Rendering/DebugDraw.h"

namespace Hollin::Utils
{
Engine::Vector3 BoundsExtensions::GetRandomPointInside(const Engine::Bounds& bounds)
{
    Engine::Vector3 min = bounds.Min();
    Engine::Vector3 max = bounds.Max();
    // Separate statements keep the draw order fixed.
    float x = Engine::Random::Range(min.x, max.x);
    float y = Engine::Random::Range(min.y, max.y);
    float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

void BoundsExtensions::DrawGizmos(const Engine::Bounds& bounds, float delay)
{
    if (!Engine::DebugDraw::IsEnabled())
    {
        return;
    }
    const Engine::Vector3 min = bounds.Min();
    const Engine::Vector3 max = bounds.Max();
    const Engine::Color walk[] = {Engine::Color::Blue(), Engine::Color::Red(), Engine::Color::Yellow(),
                                  Engine::Color(1.0f, 0.0f, 1.0f, 1.0f)};
    const Engine::Color upright[] = {Engine::Color::White(), Engine::Color::Gray(), Engine::Color::Green(),
                                     Engine::Color(0.0f, 1.0f, 1.0f, 1.0f)};
    // Corner i of a horizontal face is (xs[i], zs[i]): (min, min), (max, min), (max, max), (min,
    // max). Neighbouring entries share an edge, so both arrays must keep the same order.
    const float xs[] = {min.x, max.x, max.x, min.x};
    const float zs[] = {min.z, min.z, max.z, max.z};
    // Two faces of four edges here and the four uprights below make the twelve lines.
    for (const float y : {min.y, max.y})
    {
        for (int i = 0; i < 4; ++i)
        {
            // The modulo closes the loop: corner 3 is joined back to corner 0.
            const int next = (i + 1) % 4;
            Engine::DebugDraw::DrawLine({xs[i], y, zs[i]}, {xs[next], y, zs[next]}, walk[i], delay);
        }
    }
    for (int i = 0; i < 4; ++i)
    {
        Engine::DebugDraw::DrawLine({xs[i], min.y, zs[i]}, {xs[i], max.y, zs[i]}, upright[i], delay);
    }
}
} // namespace Hollin::Utils
