/*
 * Converts between screen points, world points and a rect's local space. The containment test
 * builds on the local conversion, which builds on the ray and plane intersection, so a miss there
 * makes each of them return false. A null camera means that screen and world coordinates coincide
 * in x and y.
 */
#include "engine/Ui/RectTransformUtility.h"

#include <cmath>

#include "engine/Camera/Camera.h"
#include "engine/Ui/RectTransform.h"

namespace Engine
{
// Intersects the ray with the rect's infinite plane, so a hit may lie outside the rect. On failure
// worldPoint is left untouched.
bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint)
{
    Ray ray = camera ? camera->ScreenPointToRay(Vector3(screenPoint)) : Ray(Vector3(screenPoint), Vector3::Forward());
    Vector3 normal = rect.Rotation() * Vector3::Forward();
    float facing = Vector3::Dot(normal, ray.direction);
    // A ray parallel to the plane has no single hit, and dividing by facing would blow up.
    if (std::fabs(facing) < 1e-6f)
    {
        return false;
    }
    float distance = Vector3::Dot(rect.Position() - ray.origin, normal) / facing;
    // Hits behind a camera are rejected; without one the ray's origin has no meaning in depth, so
    // the plane may lie on either side.
    if (camera && distance < 0.0f)
    {
        return false;
    }
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world))
    {
        return false;
    }
    localPoint = Vector2(rect.InverseTransformPoint(world));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera)
{
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint)
{
    return camera ? Vector2(camera->WorldToScreenPoint(worldPoint)) : Vector2(worldPoint);
}
} // namespace Engine
