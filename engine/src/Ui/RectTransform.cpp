/*
 * Computes a rect from its parent's rect, anchors, pivot and size delta, and keeps the transform's
 * local position in step with it. The property setters go through Change, which holds the anchored
 * position steady while a value changes, then lets Propagate move the children and report a new
 * size. Place remembers the last position it wrote, and _placedRect the rect the children were
 * last laid out against. Changes that affect layouts are passed on to LayoutRebuilder.
 */
#include "engine/Ui/RectTransform.h"

#include <memory>
#include <vector>

#include "engine/Core/ComponentCast.h"
#include "engine/Core/GameObject.h"
#include "engine/Ui/ILayoutElement.h"
#include "engine/Ui/IRectSizeChangedHandler.h"
#include "engine/Ui/LayoutRebuilder.h"

namespace Engine
{
namespace
{
bool Same(Vector2 a, Vector2 b)
{
    return a.x == b.x && a.y == b.y;
}

bool SameSize(const Rect& a, const Rect& b)
{
    return a.width == b.width && a.height == b.height;
}
} // namespace

Rect RectTransform::ParentRect() const
{
    auto* parent = Of(Parent());
    return parent ? parent->GetRect() : Rect();
}

Vector2 RectTransform::AnchorPoint(const Rect& parentRect) const
{
    Vector2 anchor{_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x,
                   _anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y};
    return parentRect.Min() + Vector2::Scale(parentRect.Size(), anchor);
}

Rect RectTransform::RectIn(const Rect& parentRect) const
{
    Vector2 size = Vector2::Scale(parentRect.Size(), _anchorMax - _anchorMin) + _sizeDelta;
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

// The rect is worked out again only when RectVersion differs from the version stored with it; the
// parent's rect is then fetched the same way, up the chain.
Rect RectTransform::GetRect() const
{
    const uint64_t version = RectVersion();
    if (_cachedRectVersion != version)
    {
        _cachedRect = RectIn(ParentRect());
        _cachedRectVersion = version;
    }
    return _cachedRect;
}

Vector2 RectTransform::AnchoredPosition() const
{
    Vector3 local = LocalPosition();
    return Vector2(local.x, local.y) - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 value)
{
    Place(ParentRect(), value);
}

void RectTransform::Place(const Rect& parentRect, Vector2 anchoredPosition)
{
    Vector2 point = AnchorPoint(parentRect) + anchoredPosition;
    SetLocalPosition({point.x, point.y, LocalPosition().z});
    // Read back after the write, so that OnParentChanged can tell whether the local position has
    // been altered since this placement.
    _placedLocal = LocalPosition();
    _placedAnchored = anchoredPosition;
}

template <class F> void RectTransform::Change(F&& change)
{
    // The parent's rect and the anchored position must be read before change() runs, because the
    // anchored position is measured from an anchor point that depends on the anchors and pivot
    // about to change.
    Rect parentRect = ParentRect();
    Vector2 anchored = AnchoredPosition();
    // A copy, since Propagate takes the old rect by reference and overwrites _placedRect while it
    // still needs the old values.
    Rect before = _placedRect;
    const Vector2 anchorMin = _anchorMin;
    const Vector2 anchorMax = _anchorMax;
    const Vector2 pivot = _pivot;
    const Vector2 sizeDelta = _sizeDelta;
    change();
    const bool changed = !Same(anchorMin, _anchorMin) || !Same(anchorMax, _anchorMax) || !Same(pivot, _pivot) ||
                         !Same(sizeDelta, _sizeDelta);
    if (changed)
    {
        ++s_rectChanges;
    }
    Place(parentRect, anchored);
    Propagate(before);
    if (changed)
    {
        // A new pivot or anchors of the same size still move the rect within its parent's layout.
        LayoutRebuilder::MarkForLateRebuild(*this);
    }
}

void RectTransform::SetAnchorMin(Vector2 value)
{
    Change([&] { _anchorMin = value; });
}

void RectTransform::SetAnchorMax(Vector2 value)
{
    Change([&] { _anchorMax = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    Change(
        [&]
        {
            _anchorMin = min;
            _anchorMax = max;
        });
}

void RectTransform::SetPivot(Vector2 value)
{
    Change([&] { _pivot = value; });
}

void RectTransform::SetSizeDelta(Vector2 value)
{
    Change([&] { _sizeDelta = value; });
}

Vector2 RectTransform::OffsetMin() const
{
    return AnchoredPosition() - Vector2::Scale(_sizeDelta, _pivot);
}

Vector2 RectTransform::OffsetMax() const
{
    return AnchoredPosition() + Vector2::Scale(_sizeDelta, Vector2::One() - _pivot);
}

// Moves the lower-left edges and keeps the upper-right ones. With size delta 100, pivot 0.5 and
// anchored position 0, raising the minimum from -50 to -30 gives size delta 80 and position 10, so
// the maximum stays at 50.
void RectTransform::SetOffsetMin(Vector2 value)
{
    Vector2 delta = value - OffsetMin();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(delta, Vector2::One() - _pivot);
    SetSizeDelta(_sizeDelta - delta);
    SetAnchoredPosition(anchored);
}

// The mirror case: the size grows by the change and the position moves by the pivot's share of it,
// which leaves OffsetMin where it was.
void RectTransform::SetOffsetMax(Vector2 value)
{
    Vector2 delta = value - OffsetMax();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(delta, _pivot);
    SetSizeDelta(_sizeDelta + delta);
    SetAnchoredPosition(anchored);
}

// The size delta is what remains after the part the anchors stretch over. To be 150 wide in a
// parent of 400 with anchors 0.25 and 0.75, which span 200, it becomes -50.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size)
{
    Vector2 parentSize = ParentRect().Size();
    Vector2 sizeDelta = _sizeDelta;
    if (axis == 0)
    {
        sizeDelta.x = size - parentSize.x * (_anchorMax.x - _anchorMin.x);
    }
    else
    {
        sizeDelta.y = size - parentSize.y * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(sizeDelta);
}

void RectTransform::Propagate(const Rect& before)
{
    Rect now = GetRect();
    if (now == before)
    {
        return;
    }
    // Stored before the children are visited, so a handler that changes this rect again starts
    // from the current one.
    _placedRect = now;
    // Children may be re-parented by a handler; walk a snapshot.
    auto children = GetGameObject().Children();
    for (const auto& child : children)
    {
        auto* rect = Of(child->GetTransform());
        // A handler called for an earlier child may have moved this one to another parent, where
        // this rect no longer applies to it.
        if (!rect || child->Parent() != &GetGameObject())
        {
            continue;
        }
        Vector3 local = rect->LocalPosition();
        // The child's anchored position is recovered against the old rect and applied to the new
        // one, so the child follows its anchors.
        Vector2 anchored = Vector2(local.x, local.y) - rect->AnchorPoint(before);
        Rect childBefore = rect->_placedRect;
        rect->Place(now, anchored);
        rect->Propagate(childBefore);
    }
    // Sent after the children are placed, so handlers find them in position. A pivot change moves
    // the rect without resizing it and sends nothing.
    if (!SameSize(now, before))
    {
        NotifySizeChanged();
    }
}

void RectTransform::NotifySizeChanged()
{
    for (const auto& component : GetGameObject().Components())
    {
        // An earlier handler may have destroyed this component, hence the check that it is still
        // alive.
        if (auto* handler = ComponentCast<IRectSizeChangedHandler>::From(*component); handler && component->IsAlive())
        {
            handler->OnRectTransformDimensionsChange();
        }
    }
    SizeChanged.Raise();
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::OnParentChanged()
{
    // If nobody has moved the rect since Place last wrote its position, the anchored position is
    // kept under the new parent. Otherwise the local position stands as it was set.
    if (LocalPosition() == _placedLocal)
    {
        Place(ParentRect(), _placedAnchored);
    }
    Propagate(_placedRect);
    // The former parent's layout has lost a child and must close the gap, so it is marked as well
    // as the new one. The stored parent is a reference that may have gone null.
    if (auto* old = _layoutParent.Get(); old && old != GetGameObject().Parent())
    {
        if (auto* rect = Of(old->GetTransform()))
        {
            LayoutRebuilder::MarkForRebuild(*rect);
        }
    }
    _layoutParent = GetGameObject().Parent();
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::OnLocalPositionChanged()
{
    LayoutRebuilder::MarkChildMoved(*this);
}

void RectTransform::OnSiblingIndexChanged()
{
    LayoutRebuilder::MarkChildMoved(*this);
}

// Only components that report layout sizes can alter the layout by being switched on or off.
void RectTransform::OnComponentEnabledChanged(Component& component)
{
    if (ComponentCast<ILayoutElement>::Is(component))
    {
        LayoutRebuilder::MarkForLateRebuild(*this);
    }
}

void RectTransform::OnEnable()
{
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::OnDisable()
{
    LayoutRebuilder::MarkForRebuild(*this);
}

// The corners run bottom-left, top-left, top-right, bottom-right; WorldCorners keeps this order.
std::array<Vector3, 4> RectTransform::LocalCorners() const
{
    Rect r = GetRect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    auto corners = LocalCorners();
    for (auto& corner : corners)
    {
        corner = TransformPoint(corner);
    }
    return corners;
}

Vector3 RectTransform::WorldCenter() const
{
    return TransformPoint(Vector3(GetRect().Center()));
}
} // namespace Engine
