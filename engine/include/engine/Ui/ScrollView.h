#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Math/Rect.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/IBeginDragHandler.h"
#include "engine/Ui/IDragHandler.h"
#include "engine/Ui/IEndDragHandler.h"
#include "engine/Ui/IInitializePotentialDragHandler.h"
#include "engine/Ui/ScrollMovementType.h"

namespace Engine
{
class RectTransform;

// Scrolls a content rect inside a viewport rect (its own rect unless set; the content is a child of the
// viewport). A drag moves the content with the pointer on the enabled axes; after the release the content glides
// on with the drag's velocity, slowing by DecelerationRate per second (inertia), and an elastic view springs back
// inside its bounds over Elasticity seconds. The drag handlers are virtual so views can take over drags (and call
// these to keep the per-frame dragging). Movement runs on unscaled time in LateUpdate.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler
{
public:
    [[nodiscard]] RectTransform* Content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    [[nodiscard]] RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { _viewport = viewport; }
    [[nodiscard]] bool Horizontal() const { return _horizontal; }
    void SetHorizontal(bool value) { _horizontal = value; }
    [[nodiscard]] bool Vertical() const { return _vertical; }
    void SetVertical(bool value) { _vertical = value; }
    [[nodiscard]] ScrollMovementType MovementType() const { return _movementType; }
    void SetMovementType(ScrollMovementType type) { _movementType = type; }
    [[nodiscard]] float Elasticity() const { return _elasticity; }
    void SetElasticity(float seconds) { _elasticity = seconds; }
    [[nodiscard]] bool Inertia() const { return _inertia; }
    void SetInertia(bool value) { _inertia = value; }
    // The fraction of the velocity left after one second.
    [[nodiscard]] float DecelerationRate() const { return _decelerationRate; }
    void SetDecelerationRate(float rate) { _decelerationRate = rate; }

    // Content units per second.
    [[nodiscard]] Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    // Ends the glide (and any spring back in progress keeps its place until the next drag or frame).
    void StopMovement() { _velocity = Vector2::Zero(); }
    [[nodiscard]] bool IsDragging() const { return _dragging; }

    // 0 shows the content's left (bottom) end, 1 its right (top) end.
    [[nodiscard]] Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    // Raised with NormalizedPosition whenever the content moves.
    Event<Vector2> OnValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

    // The content's bounds and the view's bounds in the viewport's local space.
    [[nodiscard]] Engine::Rect ContentBounds() const;
    [[nodiscard]] Engine::Rect ViewBounds() const;
    // How far the content must move (after moving it by delta) to sit inside the view on the enabled axes.
    [[nodiscard]] Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);

private:
    [[nodiscard]] bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = true;
    bool _vertical = true;
    ScrollMovementType _movementType = ScrollMovementType::Elastic;
    float _elasticity = 0.1f;
    bool _inertia = true;
    float _decelerationRate = 0.135f;

    Vector2 _velocity;
    bool _dragging = false;
    Vector2 _pointerStart;
    Vector2 _contentStart;
    Vector2 _previousPosition;
    bool _hasPrevious = false;
};
} // namespace Engine
