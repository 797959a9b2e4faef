#pragma once

#include <vector>

#include "engine/Math/Color.h"
#include "engine/Math/Vector3.h"
#include "engine/Rendering/RenderItem.h"

namespace Engine
{
class RenderList;
struct RenderView;

// Developer lines drawn over the frame: grid borders, trigger boxes and the like. They exist only in dev builds
// (COGFORT_DEBUG_DRAW) and only while switched on; in a release build every call does nothing.
class DebugDraw
{
public:
    struct Line
    {
        Vector3 From;
        Vector3 To;
        Color LineColor;
        // Drawn through the cameras that see this layer, as the object the line belongs to would be.
        int Layer = 0;
        // Scaled game time after which the line is gone; a line without a duration shows in one frame.
        double Until = 0.0;
        bool OneFrame = true;
        // From and To are screen pixels (y up), drawn once over everything.
        bool Screen = false;
    };

    [[nodiscard]] static constexpr bool CompiledIn()
    {
#ifdef COGFORT_DEBUG_DRAW
        return true;
#else
        return false;
#endif
    }

    // Off at start; a developer turns it on (the --debug-draw switch of a dev build).
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();

    // A world-space line for duration seconds of scaled time (0: for the next drawn frame only).
    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration = 0.0f,
                         int layer = 0);

    // A line in screen pixels, for the user interface.
    static void DrawScreenLine(const Vector3& from, const Vector3& to, const Color& color, float duration = 0.0f);

    [[nodiscard]] static std::vector<Line> Lines();
    // Appends the lines as thin fills over what is drawn: world lines through each camera view that sees their
    // layer, screen lines once.
    static void AddTo(RenderList& out, const std::vector<RenderView>& views);
    // At the start of a frame: drops the lines whose time is over and those of the frame before.
    static void NewFrame();
    static void Clear();

private:
    static void Add(Line line, float duration);
    [[nodiscard]] static RenderItem ToFill(const Vector3& a, const Vector3& b, const Color& color);
};
} // namespace Engine
