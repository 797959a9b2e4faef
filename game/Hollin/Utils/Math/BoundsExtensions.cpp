#include "Hollin/Utils/Math/BoundsExtensions.h"

#include "engine/Random/Random.h"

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
} // namespace Hollin::Utils
