#include "Core/Camera/FrustumPlanesCache.h"

#include <bit>

#include "engine/Core/Transform.h"

namespace Core::Camera
{
FrustumPlanesCache::Inputs FrustumPlanesCache::InputsOf(const Engine::Camera& camera)
{
    // Compared bit for bit: any change at all, even of a zero's sign, takes new planes.
    return {camera.GetTransform().HierarchyPoseStamp(), std::bit_cast<uint32_t>(camera.OrthographicSize()),
            std::bit_cast<uint32_t>(camera.Aspect()), std::bit_cast<uint32_t>(camera.NearClipPlane()),
            std::bit_cast<uint32_t>(camera.FarClipPlane())};
}

void FrustumPlanesCache::Update(const Engine::Camera& camera)
{
    const Inputs inputs = InputsOf(camera);
    if (_known && inputs == _inputs)
    {
        return;
    }
    _planes = camera.FrustumPlanes();
    _inputs = inputs;
    _known = true;
}

void FrustumPlanesCache::Reset(const Engine::Camera& camera)
{
    _known = false;
    Update(camera);
}
} // namespace Core::Camera
