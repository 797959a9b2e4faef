/*
 * Turns mouse state into pointer events on UI objects once per UiEvents phase. Process brings
 * canvases up to date, takes one draw list and runs Press, Move and Release against it, in that
 * order. _pointer and _pressed carry the gesture from frame to frame: Press picks the targets,
 * Move may start a drag and withdraw the click, Release finishes and clears them. Several systems
 * can be enabled, but the hook lets just the current one process input.
 */
#include "engine/Ui/EventSystem.h"

#include <algorithm>
#include <exception>

#include "engine/Core/Runtime.h"
#include "engine/Input/Input.h"
#include "engine/Log/Log.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/IBeginDragHandler.h"
#include "engine/Ui/IDragHandler.h"
#include "engine/Ui/IEndDragHandler.h"
#include "engine/Ui/IInitializePotentialDragHandler.h"
#include "engine/Ui/IPointerClickHandler.h"
#include "engine/Ui/IPointerDownHandler.h"
#include "engine/Ui/IPointerUpHandler.h"
#include "engine/Ui/RectMask2D.h"

namespace Engine
{
namespace
{
std::vector<Ref<EventSystem>>& EnabledSystems()
{
    static std::vector<Ref<EventSystem>> systems;
    return systems;
}
} // namespace

EventSystem* EventSystem::Current()
{
    auto& systems = EnabledSystems();
    // Searched from the back, so the system enabled last wins; when it is disabled, the one before
    // it takes over.
    for (auto it = systems.rbegin(); it != systems.rend(); ++it)
    {
        if (auto* system = it->Get(); system && system->IsActiveAndEnabled())
        {
            return system;
        }
    }
    return nullptr;
}

void EventSystem::OnEnable()
{
    auto& systems = EnabledSystems();
    std::erase_if(systems, [this](const Ref<EventSystem>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
    systems.emplace_back(this);
    // The hook captures a Ref instead of this, so it finds null rather than a dangling pointer if
    // the system is gone when the phase runs.
    Ref<EventSystem> self(this);
    _hookId = Runtime::Instance().AddPhaseHook(FramePhase::UiEvents,
                                               [self]
                                               {
                                                   auto* system = self.Get();
                                                   if (system && system == Current())
                                                   {
                                                       system->Process();
                                                   }
                                               });
}

void EventSystem::OnDisable()
{
    std::erase_if(EnabledSystems(),
                  [this](const Ref<EventSystem>& ref) { return ref.Get() == nullptr || ref.Get() == this; });
    // The runtime may already be gone at this point. A hook id of 0 means that nothing is
    // registered.
    if (auto* runtime = Runtime::Current(); runtime && _hookId != 0)
    {
        runtime->RemovePhaseHook(_hookId);
    }
    _hookId = 0;
    // A press in progress is dropped without its release events.
    _pressed = false;
    _pointer = PointerEventData();
}

std::vector<RaycastResult> EventSystem::RaycastIn(const std::vector<UiDrawEntry>& entries, Vector2 screenPoint,
                                                  bool topOnly)
{
    std::vector<RaycastResult> hits;
    // The draw list runs back to front, so the reverse walk yields the topmost graphic first and
    // topOnly can stop at the first hit.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    {
        Graphic* graphic = it->TheGraphic;
        // Entries without a rect or an owning canvas cannot be hit. The group flag was worked out
        // by the draw-list walk, so no ancestors are searched for it here.
        if (!it->Rect || !it->GroupsAllowRaycasts || !graphic->RaycastTarget() || !it->OwnCanvas ||
            !it->OwnCanvas->RaycastsEnabled())
        {
            continue;
        }
        if (graphic->HitTest(*it->Rect, screenPoint, it->EventCamera) &&
            RectMask2D::IsPointInsideMasks(graphic->GetGameObject(), screenPoint, it->EventCamera))
        {
            hits.push_back({graphic, &graphic->GetGameObject()});
            if (topOnly)
            {
                break;
            }
        }
    }
    return hits;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const
{
    return RaycastIn(Canvas::DrawList(), screenPoint, false);
}

GameObject* EventSystem::RaycastTop(Vector2 screenPoint) const
{
    auto hits = RaycastIn(Canvas::DrawList(), screenPoint, true);
    return hits.empty() ? nullptr : hits.front().Object;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    // Negative ids stand for the mouse, matching the -1 that Process assigns. A finger id not
    // among the current touches gives false.
    if (pointerId < 0)
    {
        return RaycastTop(Vector2(Input::MousePosition())) != nullptr;
    }
    for (const Touch& touch : Input::Touches())
    {
        if (touch.FingerId == pointerId)
        {
            return RaycastTop(touch.Position) != nullptr;
        }
    }
    return false;
}

void EventSystem::Guard(const std::function<void()>& call)
{
    // An exception thrown by the call is logged and ends here, whatever its type, so the caller
    // carries on with the rest of the gesture.
    try
    {
        call();
    }
    catch (const std::exception& exception)
    {
        Log::Exception(exception);
    }
    catch (...)
    {
        Log::Exception(std::current_exception());
    }
}

void EventSystem::Process()
{
    bool down = Input::GetMouseButtonDown(0);
    bool up = Input::GetMouseButtonUp(0);
    // With no button change and no press held there is nothing to send, and the cost of building
    // the draw list is saved. The position is still recorded for later deltas.
    if (!down && !up && !_pressed)
    {
        _lastPosition = Vector2(Input::MousePosition());
        return;
    }
    Canvas::ForceUpdateCanvases();
    auto entries = Canvas::DrawList();
    Vector2 position(Input::MousePosition());
    auto topAt = [&](Vector2 point) -> GameObject*
    {
        auto hits = RaycastIn(entries, point, true);
        return hits.empty() ? nullptr : hits.front().Object;
    };
    // These are separate tests, not alternatives: a button pressed and released within one frame
    // runs Press, Move and Release in a single call.
    if (down)
    {
        int pointerId = Input::TouchCount() > 0 ? Input::Touches().front().FingerId : -1;
        Press(topAt(position), position, pointerId);
    }
    if (_pressed)
    {
        _pointer.PointerCurrentRaycast = topAt(position);
        Move(position);
    }
    if (up && _pressed)
    {
        Release(topAt(position), position);
    }
    _lastPosition = position;
}

void EventSystem::Press(GameObject* hit, Vector2 position, int pointerId)
{
    // The whole event record is rebuilt, so nothing of the previous gesture leaks in, and it is
    // filled before the first handler reads it. _pressed is set even if nothing was hit, so a
    // press on empty space is tracked until its release.
    _pointer = PointerEventData();
    _pointer.PointerId = pointerId;
    _pointer.Position = position;
    _pointer.PressPosition = position;
    _pointer.EligibleForClick = true;
    _pointer.PointerCurrentRaycast = hit;
    _pointer.RawPointerPress = hit;
    _pressed = true;
    _lastPosition = position;

    GameObject* downTarget = FindHandler<IPointerDownHandler>(hit);
    Execute<IPointerDownHandler>(downTarget, [&](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    GameObject* clickTarget = FindHandler<IPointerClickHandler>(hit);
    // Without a pointer-down handler the click target is taken as the pressed object, so it can
    // still receive pointer-up.
    _pointer.PointerPress = downTarget ? downTarget : clickTarget;
    _pointer.PointerClick = clickTarget;
    GameObject* dragTarget = FindHandler<IDragHandler>(hit);
    _pointer.PointerDrag = dragTarget;
    // Sent before movement is evaluated, which gives the handler the chance to change
    // UseDragThreshold for this gesture.
    Execute<IInitializePotentialDragHandler>(dragTarget, [&](IInitializePotentialDragHandler& h)
                                             { h.OnInitializePotentialDrag(_pointer); });
}

void EventSystem::Move(Vector2 position)
{
    _pointer.Delta = position - _lastPosition;
    _pointer.Position = position;
    GameObject* dragTarget = _pointer.PointerDrag.Get();
    bool moving = _pointer.Delta.SqrMagnitude() > 0.0f;
    if (!dragTarget || !moving)
    {
        return;
    }
    if (!_pointer.Dragging)
    {
        float threshold = _pointer.UseDragThreshold ? _dragThreshold : 0.0f;
        // Distance is measured from the press position, so slow movement adds up. With a threshold
        // of 10, an offset of (3, 4) gives 25 < 100 and waits; (6, 8) gives 100, which is not
        // below 100, and the drag starts.
        if ((position - _pointer.PressPosition).SqrMagnitude() < threshold * threshold)
        {
            return;
        }
        _pointer.Dragging = true;
        Execute<IBeginDragHandler>(dragTarget, [&](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
    }
    GameObject* pressTarget = _pointer.PointerPress.Get();
    // When another object takes over the drag, the pressed one gets its pointer-up now. Clearing
    // PointerPress keeps Release from sending it a second one.
    if (pressTarget && pressTarget != dragTarget)
    {
        Execute<IPointerUpHandler>(pressTarget, [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
        _pointer.PointerPress = nullptr;
        _pointer.RawPointerPress = nullptr;
    }
    // Dragging cancels the click unless the object being dragged is also the one to be clicked.
    if (_pointer.PointerClick.Get() != dragTarget)
    {
        _pointer.EligibleForClick = false;
    }
    // The target is read again because OnBeginDrag may have changed it.
    Execute<IDragHandler>(_pointer.PointerDrag.Get(), [&](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::Release(GameObject* hit, Vector2 position)
{
    _pointer.Position = position;
    _pointer.PointerCurrentRaycast = hit;
    Execute<IPointerUpHandler>(_pointer.PointerPress.Get(), [&](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    GameObject* clickTarget = _pointer.PointerClick.Get();
    // A click needs the release to resolve to the same click handler as the press. Releasing over
    // a different child of that handler still counts; sliding off it does not.
    if (_pointer.EligibleForClick && clickTarget && FindHandler<IPointerClickHandler>(hit) == clickTarget)
    {
        Execute<IPointerClickHandler>(clickTarget, [&](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    }
    // OnEndDrag is paired with OnBeginDrag: a press that stayed below the threshold gets neither.
    if (_pointer.Dragging)
    {
        Execute<IEndDragHandler>(_pointer.PointerDrag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    }
    _pointer.Dragging = false;
    _pointer.PointerPress = nullptr;
    _pointer.PointerDrag = nullptr;
    _pointer.PointerClick = nullptr;
    _pressed = false;
}
} // namespace Engine
