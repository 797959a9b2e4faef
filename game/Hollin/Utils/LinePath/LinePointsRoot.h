#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class Transform;
}

namespace Hollin::Utils
{
// A path marker: each direct child, in child order, is one point of a LinePath.
class LinePointsRoot : public Engine::Component
{
public:
    // The children's anchored positions offset by the anchored positions of this object and every ancestor
    // below parent (z = 0). Throws std::invalid_argument when parent is not an ancestor, or when an object on the
    // chain or a child is not a UI element.
    [[nodiscard]] std::vector<Engine::Vector3> GetPoints(const Engine::Transform& parent) const;
};
} // namespace Hollin::Utils
