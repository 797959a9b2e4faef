/*
 * Scales all axes by one random factor at Awake, so the range must be set before then.
 */
#include "Hollin/Utils/MonoComponents/ScaleRandomizer.h"

#include "Hollin/Utils/MinMax/MinMaxExtensions.h"
#include "engine/Core/Transform.h"

namespace Hollin::Utils
{
void ScaleRandomizer::Awake()
{
    Engine::Transform& transform = GetTransform();
    transform.SetLocalScale(transform.LocalScale() * MinMaxExtensions::GetRandomBetween(_scaleRange));
}
} // namespace Hollin::Utils
