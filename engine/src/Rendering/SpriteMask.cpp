/*
 * Works out which sorting positions a mask affects and which area it covers. Both are computed
 * afresh on each call, so changes to the layer list or the sprite show at once.
 */
#include "engine/Rendering/SpriteMask.h"

#include <utility>

#include "engine/Core/Transform.h"
#include "engine/Rendering/SortingLayers.h"
#include "engine/Rendering/SpriteRenderer.h"

namespace Engine
{
namespace Detail
{
// Declared by hand, so these must match their definitions elsewhere.
Bounds WorldBoundsOf(const Transform& transform, const Rect& local);
Rect PivotRect(Vector2 size, Vector2 pivot);
} // namespace Detail

SpriteMask::SortingRange SpriteMask::Range() const
{
    if (!_customRange)
    {
        return {};
    }
    return {true, {SortingLayers::ValueOf(_backLayer), _backOrder}, {SortingLayers::ValueOf(_frontLayer), _frontOrder}};
}

bool SpriteMask::Affects(int sortingLayerValue, int sortingOrder) const
{
    return Range().Contains(sortingLayerValue, sortingOrder);
}

bool SpriteMask::Affects(const SpriteRenderer& renderer) const
{
    return Affects(renderer.SortingLayerValue(), renderer.SortingOrder());
}

Rect SpriteMask::LocalRect() const
{
    const Vector2 pivot = _sprite ? _sprite->Pivot : Vector2(0.5f, 0.5f);
    // A negative component in _size selects the sprite's own size, while zero counts as a real
    // size.
    if (_size.x >= 0.0f && _size.y >= 0.0f)
    {
        return Detail::PivotRect(_size, pivot);
    }
    return _sprite ? Detail::PivotRect(_sprite->WorldSize(), pivot) : Rect{};
}

Bounds SpriteMask::GetBounds() const
{
    return Detail::WorldBoundsOf(GetTransform(), LocalRect());
}
} // namespace Engine
