/*
 * Sets the world position to the target's plus a world-space offset; rotation is untouched.
 */
#include "Hollin/Utils/MonoComponents/TransformPositionFollower.h"

namespace Hollin::Utils
{
void TransformPositionFollower::LateUpdate()
{
    GetTransform().SetPosition(_target->Position() + _offset);
}
} // namespace Hollin::Utils
