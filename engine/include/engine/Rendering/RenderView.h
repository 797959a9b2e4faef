#pragma once

#include <cstdint>
#include <functional>
#include <limits>

#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
// What one camera sees: the screen size, its world-to-screen projection (pixels, y up) and its culling layers.
struct RenderView
{
    int Width = 1080;
    int Height = 1920;
    std::function<Vector3(const Vector3&)> WorldToScreen;
    uint32_t CullingMask = 0xFFFFFFFFu;
    // Depths (the screen point's z) outside these are not drawn.
    float NearClip = -std::numeric_limits<float>::infinity();
    float FarClip = std::numeric_limits<float>::infinity();
    // A camera that draws into part of the screen only: what it sees is cut to this pixel rectangle.
    bool ClipToViewport = false;
    Rect Viewport;

    [[nodiscard]] bool SeesDepth(float depth) const { return depth >= NearClip && depth <= FarClip; }
    [[nodiscard]] bool SeesLayer(int layer) const
    {
        return layer >= 0 && layer < 32 && ((CullingMask >> static_cast<uint32_t>(layer)) & 1u) != 0;
    }
    // A camera looking down -z at the x-y plane; orthographicSize is half the visible height in world units.
    [[nodiscard]] static RenderView Orthographic(int width, int height, Vector2 center, float orthographicSize,
                                                 uint32_t cullingMask = 0xFFFFFFFFu);
};
} // namespace Engine
