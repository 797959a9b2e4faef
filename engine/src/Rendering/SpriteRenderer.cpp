/*
 * Works out how big a sprite is and where it lies: the draw mode picks a size, the sprite's pivot
 * places it as a local rect, and the transform takes that rect's corners to world bounds. All of
 * it is computed on request from the current fields, so nothing has to be refreshed when the
 * transform moves.
 */
#include "engine/Rendering/SpriteRenderer.h"

#include "engine/Core/Transform.h"
#include "engine/Rendering/PainterRegistry.h"
#include "engine/Rendering/SortingLayers.h"

namespace Engine
{
void SpriteRenderer::SetSprite(SpritePtr sprite)
{
    PainterRegistry::CheckKnown(sprite.get());
    _sprite = std::move(sprite);
}

namespace Detail
{
Bounds WorldBoundsOf(const Transform& transform, const Rect& local)
{
    const Vector3 corners[4] = {{local.x, local.y, 0.0f},
                                {local.x + local.width, local.y, 0.0f},
                                {local.x + local.width, local.y + local.height, 0.0f},
                                {local.x, local.y + local.height, 0.0f}};
    // Starts as a zero-size box at the first corner, so the world origin is not pulled into the
    // result.
    Bounds bounds(transform.TransformPoint(corners[0]), Vector3::Zero());
    for (int i = 1; i < 4; ++i)
    {
        bounds.Encapsulate(transform.TransformPoint(corners[i]));
    }
    return bounds;
}

Rect PivotRect(Vector2 size, Vector2 pivot)
{
    // Puts the pivot on the local origin: size (2, 4) with pivot (0.5, 0) gives x -1 and y 0.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}
} // namespace Detail

Vector2 SpriteRenderer::Size() const
{
    // A negative component in _size means the sprite's own size is used, even in the other draw
    // modes.
    if (_drawMode != SpriteDrawMode::Simple && _size.x >= 0.0f && _size.y >= 0.0f)
    {
        return _size;
    }
    return _sprite ? _sprite->WorldSize() : Vector2::Zero();
}

int SpriteRenderer::SortingLayerValue() const
{
    return SortingLayers::ValueOf(_sortingLayerName);
}

Rect SpriteRenderer::LocalRect() const
{
    if (!_sprite)
    {
        return {};
    }
    return Detail::PivotRect(Size(), _sprite->Pivot);
}

Bounds SpriteRenderer::LocalBounds() const
{
    const Rect r = LocalRect();
    return {Vector3(r.Center().x, r.Center().y, 0.0f), Vector3(r.width, r.height, 0.0f)};
}

Bounds SpriteRenderer::GetBounds() const
{
    if (!_sprite)
    {
        // Without a sprite the bounds shrink to a point at the transform.
        return Bounds(GetTransform().Position(), Vector3::Zero());
    }
    return Detail::WorldBoundsOf(GetTransform(), LocalRect());
}
} // namespace Engine
