/*
 * Assembles the render list and clear colour for one frame. Build picks a single base camera, adds
 * the world as seen by it and then by each active camera in its stack, and finally adds the UI and
 * the debug lines. The views made on the way are collected because the debug lines are projected
 * through the same ones.
 */
#include "engine/Rendering/FrameBuilder.h"

#include <vector>

#include "engine/Camera/Camera.h"
#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/Screen.h"
#include "engine/Rendering/DebugDraw.h"
#include "engine/Rendering/UiRenderBuilder.h"

namespace Engine
{
namespace
{
// Used when no active base camera exists; the UI is still added in that case.
const Color kNoCameraColor{0.1f, 0.1f, 0.12f, 1.0f};
}

RenderView FrameBuilder::ViewOf(const Camera& camera)
{
    RenderView view;
    view.Width = Screen::Width();
    view.Height = Screen::Height();
    view.CullingMask = camera.CullingMask();
    view.NearClip = camera.NearClipPlane();
    view.FarClip = camera.FarClipPlane();
    view.Viewport = camera.PixelRect();
    // Clipping is asked for only when the viewport leaves part of the screen uncovered. On a 1920
    // by 1080 screen a full-size rectangle at the origin needs none, while one 960 wide does, as
    // 960 < 1920.
    view.ClipToViewport = view.Viewport.x > 0.0f || view.Viewport.y > 0.0f ||
                          view.Viewport.x + view.Viewport.width < static_cast<float>(view.Width) ||
                          view.Viewport.y + view.Viewport.height < static_cast<float>(view.Height);
    // Read once for the frame's many points rather than per point.
    view.WorldToScreen = [projection = camera.ScreenProjection()](const Vector3& world)
    { return projection.WorldToScreen(world); };
    return view;
}

// Returns the active base camera with the lowest depth, or null when there is none. Overlay
// cameras are passed over here and reach the frame only through the chosen camera's stack.
Camera* FrameBuilder::DrawingCamera(const Runtime& runtime)
{
    Camera* best = nullptr;
    runtime.ForEachObjectInPlace(false,
                                 [&](const GameObject& object)
                                 {
                                     for (const auto& component : object.Components())
                                     {
                                         Camera* camera = ComponentCast<Camera>::From(*component);
                                         if (!camera || !camera->IsActiveAndEnabled() ||
                                             camera->RenderType() != CameraRenderType::Base)
                                         {
                                             continue;
                                         }
                                         // The strict comparison keeps the camera met first when
                                         // depths are equal.
                                         if (!best || camera->Depth() < best->Depth())
                                         {
                                             best = camera;
                                         }
                                     }
                                     return true;
                                 });
    return best;
}

void FrameBuilder::Build(const Runtime& runtime, RenderList& out, Color& clearColor)
{
    // Emptied first, so a caller can pass the same list each frame without keeping old items.
    out.Clear();
    clearColor = kNoCameraColor;
    std::vector<RenderView> views;
    if (Camera* camera = DrawingCamera(runtime))
    {
        clearColor = camera->BackgroundColor();
        views.push_back(ViewOf(*camera));
        out.AddWorld(runtime, views.back());
        for (const auto& overlay : camera->Stack())
        {
            Camera* stacked = overlay.Get();
            // A stack entry can yield null, and a disabled camera must not draw; either is skipped
            // and the rest keep their stack order.
            if (stacked && stacked->IsActiveAndEnabled())
            {
                views.push_back(ViewOf(*stacked));
                // The view is used before the next push_back, which may move the vector's elements
                // and invalidate references to them.
                out.AddWorld(runtime, views.back());
            }
        }
    }
    UiRenderBuilder::AddUi(out);
    if (DebugDraw::IsEnabled())
    {
        // With no camera the views are empty, so world lines vanish and only screen lines are
        // added.
        DebugDraw::AddTo(out, views);
    }
}
} // namespace Engine
