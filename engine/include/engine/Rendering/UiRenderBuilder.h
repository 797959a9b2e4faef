#pragma once

#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Rect.h"
#include "engine/Rendering/RenderItem.h"
#include "engine/Rendering/RenderView.h"

namespace Engine
{
class Image;
class RenderList;
class Text;
class Transform;
class UiLineRenderer;
class WorldText;

// Adds the UI to a render list: every enabled graphic of the active canvases in draw order, projected through
// its canvas's camera (screen pixels for overlay canvases). Images draw their sprite simple, sliced, tiled or
// cut by the fill; a plain rectangle of their colour without a sprite. Texts draw their laid-out runs with
// inline sprites, lines their segments as bands. A grey material draws the grey look.
class UiRenderBuilder
{
public:
    static void AddUi(RenderList& out);
    // The draws of one graphic (exposed for tests); view projects the graphic's world space to the screen.
    static void AddImage(const Image& image, const RenderView& view, std::vector<RenderItem>& out);
    static void AddText(const Text& text, const RenderView& view, std::vector<RenderItem>& out);
    // A UI polyline as one band per segment in the graphic's colour.
    static void AddLine(const UiLineRenderer& line, const RenderView& view, std::vector<RenderItem>& out);
    // A world label, laid out around its transform.
    static void AddWorldText(const WorldText& text, const RenderView& view, std::vector<RenderItem>& out);
};
} // namespace Engine
