#pragma once

#include "engine/Math/Color.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Rendering/RenderView.h"

namespace Engine
{
class Camera;
class Runtime;

// Turns the running scenes into the frame's render list: the world as the first base camera (lowest depth) sees
// it, then each overlay camera of its stack in order, then the UI canvases.
class FrameBuilder
{
public:
    // The colour the frame is cleared to: the base camera's background (dark grey without a camera).
    static void Build(const Runtime& runtime, RenderList& out, Color& clearColor);
    // What a camera sees, projected to screen pixels, as the camera and the screen stand now.
    [[nodiscard]] static RenderView ViewOf(const Camera& camera);
    // The base camera that draws: the active one with the lowest depth, first found on a tie.
    [[nodiscard]] static Camera* DrawingCamera(const Runtime& runtime);
};
} // namespace Engine
