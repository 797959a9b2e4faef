/*
 * Records the world rotation at Awake and writes it back in LateUpdate, after the regular updates.
 */
#include "Hollin/Utils/MonoComponents/DisabledRotation.h"

#include "engine/Core/Transform.h"

namespace Hollin::Utils
{
void DisabledRotation::Awake()
{
    _startRotation = GetTransform().Rotation();
}

void DisabledRotation::LateUpdate()
{
    GetTransform().SetRotation(_startRotation);
}
} // namespace Hollin::Utils
