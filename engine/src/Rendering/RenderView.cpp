/*
 * Builds a view that maps its centre to the middle of the screen and scales both axes alike.
 */
#include "engine/Rendering/RenderView.h"

namespace Engine
{
RenderView RenderView::Orthographic(int width, int height, Vector2 center, float orthographicSize, uint32_t cullingMask)
{
    RenderView view;
    view.Width = width;
    view.Height = height;
    view.CullingMask = cullingMask;
    // The size is half the visible height: 600 pixels and a size of 5 give 60 pixels per unit.
    const float pixelsPerUnit = orthographicSize > 0.0f ? static_cast<float>(height) / (2.0f * orthographicSize) : 1.0f;
    const float halfWidth = static_cast<float>(width) * 0.5f;
    const float halfHeight = static_cast<float>(height) * 0.5f;
    // Captures copies, so the function outlives this call; z passes through for depth tests.
    view.WorldToScreen = [=](const Vector3& world)
    {
        return Vector3((world.x - center.x) * pixelsPerUnit + halfWidth,
                       (world.y - center.y) * pixelsPerUnit + halfHeight, world.z);
    };
    return view;
}
} // namespace Engine
