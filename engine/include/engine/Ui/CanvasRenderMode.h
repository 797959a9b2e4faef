#pragma once

namespace Engine
{
// Where a canvas lives. Overlay: screen pixels are its world units and it draws over everything. Camera: it fills
// the view of its camera at the plane distance. World: a rect in the world like any other object.
enum class CanvasRenderMode
{
    ScreenSpaceOverlay,
    ScreenSpaceCamera,
    WorldSpace,
};
} // namespace Engine
