/*
 * Collects debug lines and turns them into thin filled quads for the render list. Add stamps each
 * line with its lifetime, AddTo draws from a copy of the list, and NewFrame drops the lines that
 * have run out. A world line is drawn once for each view that sees it, a screen line just once.
 * The flag and the list are shared by all callers behind one mutex, and nothing is stored while
 * drawing is off.
 */
#include "engine/Rendering/DebugDraw.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/Core/Time.h"
#include "engine/Rendering/RenderList.h"
#include "engine/Rendering/RenderView.h"

namespace Engine
{
namespace
{
constexpr float kLineWidth = 3.0f;

struct DebugDrawState
{
    // Guards the flag and the list. It is not recursive, so a method that holds it must not call
    // another that locks it; Add therefore reads the flag directly instead of calling IsEnabled.
    std::mutex Mutex;
    bool Enabled = false;
    std::vector<DebugDraw::Line> Lines;
};

DebugDrawState& State()
{
    static DebugDrawState state;
    return state;
}
} // namespace

void DebugDraw::SetEnabled(bool enabled)
{
    std::lock_guard lock(State().Mutex);
    State().Enabled = enabled && CompiledIn();
    if (!State().Enabled)
    {
        // Lines with time left would otherwise reappear when drawing is enabled again.
        State().Lines.clear();
    }
}

bool DebugDraw::IsEnabled()
{
    if constexpr (!CompiledIn())
    {
        return false;
    }
    std::lock_guard lock(State().Mutex);
    return State().Enabled;
}

void DebugDraw::DrawLine(const Vector3& from, const Vector3& to, const Color& color, float duration, int layer)
{
    Add({from, to, color, layer, 0.0, true, false}, duration);
}

void DebugDraw::DrawScreenLine(const Vector3& from, const Vector3& to, const Color& color, float duration)
{
    Add({from, to, color, 0, 0.0, true, true}, duration);
}

void DebugDraw::Add(Line line, float duration)
{
    if constexpr (!CompiledIn())
    {
        return;
    }
    std::lock_guard lock(State().Mutex);
    if (!State().Enabled)
    {
        return;
    }
    // Written as a negated comparison so that zero, negative and NaN durations all mean a single
    // frame.
    line.OneFrame = !(duration > 0.0f);
    // A line added at time 10 with a duration of 2 gets 12, and the first NewFrame at 12 or later
    // removes it.
    line.Until = line.OneFrame ? 0.0 : Time::TimeSinceStart() + static_cast<double>(duration);
    State().Lines.push_back(line);
}

std::vector<DebugDraw::Line> DebugDraw::Lines()
{
    std::lock_guard lock(State().Mutex);
    // Copied under the lock, so AddTo can walk the lines while other callers add more.
    return State().Lines;
}

void DebugDraw::AddTo(RenderList& out, const std::vector<RenderView>& views)
{
    for (const Line& line : Lines())
    {
        if (line.Screen)
        {
            // Already in screen coordinates, so it needs no view and is drawn even when there is
            // no camera.
            out.Add(ToFill(line.From, line.To, line.LineColor));
            continue;
        }
        for (const RenderView& view : views)
        {
            if (!view.SeesLayer(line.Layer))
            {
                continue;
            }
            const Vector3 a = view.WorldToScreen(line.From);
            const Vector3 b = view.WorldToScreen(line.To);
            // Skipped only when both ends are outside the view's depth range; with one end inside,
            // the whole line is kept.
            if (!view.SeesDepth(a.z) && !view.SeesDepth(b.z))
            {
                continue;
            }
            RenderItem item = ToFill(a, b, line.LineColor);
            if (view.ClipToViewport)
            {
                RenderList::ClipToViewport(item, view.Viewport);
            }
            out.Add(std::move(item));
        }
    }
}

RenderItem DebugDraw::ToFill(const Vector3& a, const Vector3& b, const Color& color)
{
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A line seen end-on still shows as a dot.
    const float nx = length > 1e-4f ? -dy / length * kLineWidth * 0.5f : kLineWidth * 0.5f;
    const float ny = length > 1e-4f ? dx / length * kLineWidth * 0.5f : 0.0f;
    RenderItem item;
    item.Kind = RenderItemKind::Fill;
    item.Tint = color;
    item.Source = "DebugDraw";
    RenderQuad quad;
    // Both ends are pushed half the line width to each side, at right angles to the line. From (0,
    // 0) to (10, 0) the offset is (0, 1.5), so the quad spans y from -1.5 to 1.5.
    quad.Corners = {Vector2{a.x + nx, a.y + ny}, Vector2{b.x + nx, b.y + ny}, Vector2{b.x - nx, b.y - ny},
                    Vector2{a.x - nx, a.y - ny}};
    quad.Uvs = {Vector2{0.0f, 1.0f}, Vector2{1.0f, 1.0f}, Vector2{1.0f, 0.0f}, Vector2{0.0f, 0.0f}};
    item.Quads.push_back(quad);
    return item;
}

void DebugDraw::NewFrame()
{
    std::lock_guard lock(State().Mutex);
    const double now = Time::TimeSinceStart();
    auto& lines = State().Lines;
    // One-frame lines go at the first call after they were added, so AddTo must run between adding
    // them and the next NewFrame.
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [now](const Line& line) { return line.OneFrame || line.Until <= now; }),
                lines.end());
}

void DebugDraw::Clear()
{
    std::lock_guard lock(State().Mutex);
    State().Lines.clear();
}
} // namespace Engine
