#pragma once

#include <array>

#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Events/Event.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
// The transform of a UI object: a rectangle placed relative to its parent's rectangle. The anchors are fractions
// of the parent rect; the rect's size is the parent size times (AnchorMax - AnchorMin) plus SizeDelta; the pivot
// (fractions of the rect) sits AnchoredPosition away from the anchor point. The local position of the transform
// follows from these, so the world corners and TransformPoint work as for any transform. A parent that is not a
// rect transform counts as an empty rect at its origin.
//
// Changing anchors, pivot or size keeps the anchored position; when a rect changes, its children keep their
// anchored positions and stretched children resize with it. Re-parenting with worldPositionStays keeps the world
// place; without it (and when a detached template is attached) the anchored position is kept. Each size change notifies
// SizeChanged and every IRectSizeChangedHandler component on the object, and marks the layouts around it for a rebuild.
class RectTransform : public Transform
{
public:
    RectTransform() : Transform(true) {}

    // The transform as a rect transform, or nullptr when it is a plain one.
    [[nodiscard]] static RectTransform* Of(Transform& transform)
    {
        return transform.IsRect() ? static_cast<RectTransform*>(&transform) : nullptr;
    }
    [[nodiscard]] static const RectTransform* Of(const Transform& transform)
    {
        return transform.IsRect() ? static_cast<const RectTransform*>(&transform) : nullptr;
    }
    [[nodiscard]] static RectTransform* Of(Transform* transform) { return transform ? Of(*transform) : nullptr; }

    [[nodiscard]] Vector2 AnchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 value);
    [[nodiscard]] Vector2 AnchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 value);
    void SetAnchors(Vector2 min, Vector2 max);
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    void SetPivot(Vector2 value);
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 value);
    // The pivot's position relative to the anchor point, in the parent's units.
    [[nodiscard]] Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    // The lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    [[nodiscard]] Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 value);
    [[nodiscard]] Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 value);
    // Sets the width (axis 0) or height (axis 1) the rect has under its current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local space (its origin at the pivot).
    [[nodiscard]] Rect GetRect() const;
    [[nodiscard]] float Width() const { return GetRect().width; }
    [[nodiscard]] float Height() const { return GetRect().height; }
    // Corners in world space: bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;
    [[nodiscard]] std::array<Vector3, 4> LocalCorners() const;
    // The centre of the rect in world space.
    [[nodiscard]] Vector3 WorldCenter() const;

    // Raised after the width or height changed.
    Event<> SizeChanged;

protected:
    void OnParentChanged() override;
    // A moved child or a reordered sibling shows in its parent's layout.
    void OnLocalPositionChanged() override;
    void OnSiblingIndexChanged() override;
    // A layout element switched on or off changes the preferred sizes around it.
    void OnComponentEnabledChanged(Component& component) override;
    // Activation and deactivation move the parent's layout.
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vector2 AnchorPoint(const Rect& parentRect) const;
    [[nodiscard]] Rect RectIn(const Rect& parentRect) const;
    // Applies a change of anchors, pivot or size with the anchored position kept.
    template <class F> void Change(F&& change);
    void Place(const Rect& parentRect, Vector2 anchoredPosition);
    // Re-lays out the children after this rect moved from the one they were last placed in.
    void Propagate(const Rect& before);
    void NotifySizeChanged();
    // The version every cached rect is checked against: it grows with every change of any rect's anchors, pivot or
    // size and with every change of any parent.
    [[nodiscard]] static uint64_t RectVersion() { return s_rectChanges + HierarchyVersion(); }

    static inline uint64_t s_rectChanges = 0;
    mutable Rect _cachedRect;
    mutable uint64_t _cachedRectVersion = static_cast<uint64_t>(-1);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100.0f, 100.0f};
    // The rect as the children were last placed in it.
    Rect _placedRect{-50.0f, -50.0f, 100.0f, 100.0f};
    // The local position and anchored position of the last placement: a re-parent that kept the local position
    // (worldPositionStays false, or attaching a template) keeps the anchored position as well.
    Vector3 _placedLocal;
    Vector2 _placedAnchored;
    // The parent the object had, whose layout loses it on a re-parent.
    Ref<GameObject> _layoutParent;
};
} // namespace Engine
