/*
 * Adds a rate scaled by the frame time to the local Euler angles on each permitted update.
 */
#include "Hollin/Utils/MonoComponents/Rotator.h"

#include "Hollin/Utils/Math/MathHelper.h"
#include "engine/Core/Time.h"
#include "engine/Core/Transform.h"

namespace Hollin::Utils
{
void Rotator::OnEnable()
{
    if (!_initSettings)
    {
        return;
    }
    // Restarting from _euler keeps the sign of an earlier enable out of the new rate.
    _runtimeEuler = _euler;
    if (_randomizeSign)
    {
        // One sign covers all three axes: (10, 20, 0) may become (-10, -20, 0).
        _runtimeEuler *= static_cast<float>(MathHelper::RandSign());
    }
}

void Rotator::Update()
{
    if (CanRotate())
    {
        Engine::Transform& transform = GetTransform();
        transform.SetLocalEulerAngles(transform.LocalEulerAngles() + _runtimeEuler * Engine::Time::DeltaTime());
    }
}

void Rotator::CopyRotationSettings(const Rotator& other)
{
    // Without this the next OnEnable would replace the copied rate.
    _initSettings = false;
    _runtimeEuler = other._runtimeEuler;
    GetTransform().SetLocalRotation(other.GetTransform().LocalRotation());
}
} // namespace Hollin::Utils
