#include "engine/Ui/RectTransform.h"

#include <memory>
#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Ui/IRectSizeChangedHandler.h"
#include "engine/Ui/LayoutRebuilder.h"

namespace Engine
{
namespace
{
RectTransform* AsRect(Transform* transform)
{
    return dynamic_cast<RectTransform*>(transform);
}

bool SameSize(const Rect& a, const Rect& b)
{
    return a.width == b.width && a.height == b.height;
}
} // namespace

Rect RectTransform::ParentRect() const
{
    auto* parent = AsRect(Parent());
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

Rect RectTransform::GetRect() const
{
    return RectIn(ParentRect());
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
    _placedLocal = LocalPosition();
    _placedAnchored = anchoredPosition;
}

template <class F> void RectTransform::Change(F&& change)
{
    Rect parentRect = ParentRect();
    Vector2 anchored = AnchoredPosition();
    Rect before = _placedRect;
    change();
    Place(parentRect, anchored);
    Propagate(before);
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

void RectTransform::SetOffsetMin(Vector2 value)
{
    Vector2 delta = value - OffsetMin();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(delta, Vector2::One() - _pivot);
    SetSizeDelta(_sizeDelta - delta);
    SetAnchoredPosition(anchored);
}

void RectTransform::SetOffsetMax(Vector2 value)
{
    Vector2 delta = value - OffsetMax();
    Vector2 anchored = AnchoredPosition() + Vector2::Scale(delta, _pivot);
    SetSizeDelta(_sizeDelta + delta);
    SetAnchoredPosition(anchored);
}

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
    _placedRect = now;
    // Children may be re-parented by a handler; walk a snapshot.
    auto children = GetGameObject().Children();
    for (const auto& child : children)
    {
        auto* rect = AsRect(&child->GetTransform());
        if (!rect || child->Parent() != &GetGameObject())
        {
            continue;
        }
        Vector3 local = rect->LocalPosition();
        Vector2 anchored = Vector2(local.x, local.y) - rect->AnchorPoint(before);
        Rect childBefore = rect->_placedRect;
        rect->Place(now, anchored);
        rect->Propagate(childBefore);
    }
    if (!SameSize(now, before))
    {
        NotifySizeChanged();
    }
}

void RectTransform::NotifySizeChanged()
{
    for (const auto& component : GetGameObject().Components())
    {
        if (auto* handler = dynamic_cast<IRectSizeChangedHandler*>(component.get()); handler && component->IsAlive())
        {
            handler->OnRectTransformDimensionsChange();
        }
    }
    SizeChanged.Raise();
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::OnParentChanged()
{
    if (LocalPosition() == _placedLocal)
    {
        Place(ParentRect(), _placedAnchored);
    }
    Propagate(_placedRect);
    if (auto* old = _layoutParent.Get(); old && old != GetGameObject().Parent())
    {
        if (auto* rect = dynamic_cast<RectTransform*>(&old->GetTransform()))
        {
            LayoutRebuilder::MarkForRebuild(*rect);
        }
    }
    _layoutParent = GetGameObject().Parent();
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::OnEnable()
{
    LayoutRebuilder::MarkForRebuild(*this);
}

void RectTransform::OnDisable()
{
    LayoutRebuilder::MarkForRebuild(*this);
}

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
