#pragma once

#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
// What the event system knows about the pointer while delivering one event.
struct PointerEventData
{
    // The finger id of the pointer's touch (0 for the mouse), or -1 when it has none.
    int PointerId = -1;
    // Screen pixels, origin bottom left.
    Vector2 Position;
    // Movement since the previous event of this press.
    Vector2 Delta;
    Vector2 PressPosition;
    // The topmost UI object under the pointer at this event.
    Ref<GameObject> PointerCurrentRaycast;
    // The object that took the press (its pointer-down handler, else its click handler).
    Ref<GameObject> PointerPress;
    // The object that raycast hit at the press.
    Ref<GameObject> RawPointerPress;
    // The click handler under the press; a release over the same handler clicks.
    Ref<GameObject> PointerClick;
    // The object that receives the drag events.
    Ref<GameObject> PointerDrag;
    bool Dragging = false;
    bool EligibleForClick = false;
    // Off: a drag begins with the first movement.
    bool UseDragThreshold = true;
    // Set by a handler that has consumed the event.
    bool Used = false;

    void Use() { Used = true; }
};
} // namespace Engine
