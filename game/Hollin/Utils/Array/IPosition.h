#pragma once

#include "engine/Math/Vector3.h"

namespace Hollin::Utils
{
// Anything with a world position that the nearest-item queries can measure.
class IPosition
{
public:
    virtual ~IPosition() = default;
    [[nodiscard]] virtual Engine::Vector3 Position() const = 0;
};
} // namespace Hollin::Utils
