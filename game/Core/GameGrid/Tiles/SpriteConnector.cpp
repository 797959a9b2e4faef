/*
 * Fills the gap between two sprites with a third, working wholly in local positions. Connect
 * orders the two ends along the chosen axis, measures between their facing edges, centres the edge
 * sprite there and fits it to the slimmer end. Tiling sets an explicit draw size and leaves the
 * scale alone, while stretching writes the scale and keeps only its z.
 */
#include "Core/GameGrid/Tiles/SpriteConnector.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Transform.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Core::GameGrid
{
namespace
{
// Floor for the divisors below, so a missing sprite or a zero scale gives a large but finite
// result and not a division by zero.
constexpr float kMinDivisor = 0.0001f;

// The sprite's own size in world units (its bounds), whatever the draw mode.
Engine::Vector2 SpriteSize(const Engine::SpriteRenderer& renderer)
{
    const auto& sprite = renderer.GetSprite();
    return sprite ? sprite->WorldSize() : Engine::Vector2(0.0f, 0.0f);
}

Engine::Vector3 Scale(const Engine::SpriteRenderer& renderer)
{
    return renderer.GetTransform().LocalScale();
}

// Local scale only: a parent's scale is left out, which matches the local positions these widths
// are added to.
float Width(const Engine::SpriteRenderer& renderer)
{
    return SpriteSize(renderer).x * Scale(renderer).x;
}

float Height(const Engine::SpriteRenderer& renderer)
{
    return SpriteSize(renderer).y * Scale(renderer).y;
}
} // namespace

void SpriteConnector::Connect(Engine::SpriteRenderer& start, Engine::SpriteRenderer& edge, Engine::SpriteRenderer& end,
                              bool vertical, bool tile)
{
    auto& edgeTransform = edge.GetTransform();
    const Engine::Vector3 startPos = start.GetTransform().LocalPosition();
    const Engine::Vector3 endPos = end.GetTransform().LocalPosition();
    const Engine::Vector2 edgeSize = SpriteSize(edge);
    Engine::Vector3 position = edgeTransform.LocalPosition();
    const Engine::Vector3 scale = edgeTransform.LocalScale();
    if (!vertical)
    {
        // The ends may come in either order; sorting them keeps the gap from turning negative just
        // because start lies to the right of end.
        const bool startFirst = startPos.x <= endPos.x;
        auto& first = startFirst ? start : end;
        auto& second = startFirst ? end : start;
        const float left = first.GetTransform().LocalPosition().x + Width(first) * 0.5f;
        const float right = second.GetTransform().LocalPosition().x - Width(second) * 0.5f;
        // Ends at x 0 and 4, each 1 wide, give left 0.5, right 3.5 and a gap of 3 centred on 2.
        // Overlapping ends give a gap of 0.
        const float gap = std::max(right - left, 0.0f);
        // Tiling compares the bare sprite heights, stretching the scaled ones; on a tie the first
        // end sets the line.
        const float firstHeight = tile ? SpriteSize(first).y : Height(first);
        const float secondHeight = tile ? SpriteSize(second).y : Height(second);
        auto& lower = firstHeight <= secondHeight ? first : second;
        position.x = (left + right) * 0.5f;
        position.y = lower.GetTransform().LocalPosition().y;
        edgeTransform.SetLocalPosition(position);
        if (tile)
        {
            edge.SetDrawMode(Engine::SpriteDrawMode::Tiled);
            // The transform's scale still multiplies the drawn size, so it is divided out: a gap
            // of 3 at scale 2 needs a size of 1.5. The absolute value keeps the size positive for
            // a mirrored edge.
            edge.SetSize({gap / std::max(std::fabs(scale.x), kMinDivisor), lower.Size().y});
        }
        else
        {
            edgeTransform.SetLocalScale({gap / std::max(edgeSize.x, kMinDivisor),
                                         std::min(firstHeight, secondHeight) / std::max(edgeSize.y, kMinDivisor),
                                         scale.z});
        }
        return;
    }
    const bool startFirst = startPos.y <= endPos.y;
    auto& first = startFirst ? start : end;
    auto& second = startFirst ? end : start;
    const float bottom = first.GetTransform().LocalPosition().y + Height(first) * 0.5f;
    const float top = second.GetTransform().LocalPosition().y - Height(second) * 0.5f;
    const float gap = std::max(top - bottom, 0.0f);
    auto& narrower = Width(first) <= Width(second) ? first : second;
    position.y = (bottom + top) * 0.5f;
    if (tile)
    {
        // Unlike the horizontal case, a tiled vertical edge sits midway between the two ends' x
        // and not on the slimmer end's.
        position.x = (first.GetTransform().LocalPosition().x + second.GetTransform().LocalPosition().x) * 0.5f;
        edgeTransform.SetLocalPosition(position);
        edge.SetDrawMode(Engine::SpriteDrawMode::Tiled);
        edge.SetSize({narrower.Size().x, gap / std::max(std::fabs(scale.y), kMinDivisor)});
        return;
    }
    position.x = narrower.GetTransform().LocalPosition().x;
    edgeTransform.SetLocalPosition(position);
    edgeTransform.SetLocalScale(
        {Width(narrower) / std::max(edgeSize.x, kMinDivisor), gap / std::max(edgeSize.y, kMinDivisor), scale.z});
}
} // namespace Core::GameGrid
