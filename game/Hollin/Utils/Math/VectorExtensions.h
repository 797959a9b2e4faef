#pragma once

#include <span>
#include <vector>

#include "Hollin/Utils/Array/ListExtensions.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector2Int.h"
#include "engine/Math/Vector3.h"

namespace Hollin::Utils
{
// Small vector operations in single precision.
class VectorExtensions
{
public:
    // Turned by the engine's Euler rotation (degrees; about z, then x, then y).
    [[nodiscard]] static Engine::Vector3 Rotate(const Engine::Vector3& v, const Engine::Vector3& degrees);
    // Turned about z, counter-clockwise for positive degrees.
    [[nodiscard]] static Engine::Vector2 Rotate(Engine::Vector2 v, float degrees);

    // The mean point, summed in float in order; an empty set gives NaN (0 / 0).
    [[nodiscard]] static Engine::Vector3 CalculateCenter(std::span<const Engine::Vector3> points);
    [[nodiscard]] static Engine::Vector2 CalculateCenter(std::span<const Engine::Vector2> points);
    [[nodiscard]] static Engine::Vector2 CalculateCenter(std::span<const Engine::Vector2Int> points);
    // The mean world position of the components' objects (an indexed list of component pointers).
    template <ComponentRange List> [[nodiscard]] static Engine::Vector3 CalculateCenter(const List& components)
    {
        Engine::Vector3 sum;
        for (size_t i = 0; i < std::size(components); ++i)
        {
            sum += Detail::Deref(components[i]).GetTransform().Position();
        }
        float count = static_cast<float>(std::size(components));
        return {sum.x / count, sum.y / count, sum.z / count};
    }

    // (s - a1) * (b2 - b1) / (a2 - a1) + b1, per component for vectors; not clamped.
    [[nodiscard]] static float Remap(float s, float a1, float a2, float b1, float b2);
    [[nodiscard]] static Engine::Vector2 Remap(Engine::Vector2 s, Engine::Vector2 a1, Engine::Vector2 a2,
                                               Engine::Vector2 b1, Engine::Vector2 b2);

    // Where value projects on the line from a (0) to b (1); not clamped, NaN when a equals b.
    [[nodiscard]] static float InverseLerp(const Engine::Vector3& a, const Engine::Vector3& b,
                                           const Engine::Vector3& value);
    [[nodiscard]] static float InverseLerp(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 value);
};
} // namespace Hollin::Utils
