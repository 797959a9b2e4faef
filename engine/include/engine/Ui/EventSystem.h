#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/PointerEventData.h"
#include "engine/Ui/RaycastResult.h"
#include "engine/Ui/UiDrawEntry.h"

namespace Engine
{
class Graphic;

// Turns the primary pointer (mouse button 0, or the first finger) into UI events, once per frame in
// FramePhase::UiEvents. Hit-testing walks the canvases' graphics from the top of the draw order down and takes the
// first raycastable one whose rect holds the point, so a raycast target above hides everything beneath it. The
// events go to the nearest object at or above the hit that handles them:
// - press: pointer down, then initialize-potential-drag on the drag handler;
// - while pressed and moving: begin drag once the pointer is PixelDragThreshold from the press, then drag with
//   the movement since the previous event; the first drag takes the press from an object that is not the drag
//   target (it gets pointer up, and no click);
// - release: pointer up, click when the release is over the press's click handler, then end drag.
// Handlers that throw are logged; delivery goes on. Only the most recently enabled event system runs.
class EventSystem : public Component
{
public:
    static constexpr float kDefaultDragThreshold = 10.0f;

    // The event system that runs, or nullptr.
    [[nodiscard]] static EventSystem* Current();

    [[nodiscard]] float PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(float pixels) { _dragThreshold = pixels; }

    // Every raycastable graphic under the screen point, topmost first.
    [[nodiscard]] std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The topmost UI object under the point, or nullptr.
    [[nodiscard]] GameObject* RaycastTop(Vector2 screenPoint) const;
    // Whether the touch with this finger id is over a UI object (false when no touch has it); -1 asks about the
    // mouse pointer's position, pressed or not.
    [[nodiscard]] bool IsPointerOverGameObject(int pointerId) const;
    // The pointer's data during a press, else nullptr.
    [[nodiscard]] const PointerEventData* CurrentPointer() const { return _pressed ? &_pointer : nullptr; }

    // Handles this frame's pointer input (the phase hook calls it).
    void Process();

    // The nearest object at or above start with an active, enabled component implementing THandler.
    template <class THandler> [[nodiscard]] static GameObject* FindHandler(GameObject* start);
    // Calls every active, enabled THandler on the object; false when there was none.
    template <class THandler, class TCall> static bool Execute(GameObject* target, TCall&& call);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] static std::vector<RaycastResult> RaycastIn(const std::vector<UiDrawEntry>& entries,
                                                              Vector2 screenPoint, bool topOnly);
    void Press(GameObject* hit, Vector2 position, int pointerId);
    void Move(Vector2 position);
    void Release(GameObject* hit, Vector2 position);
    // Whether the finger of the press in progress was canceled this frame (the window lost focus).
    [[nodiscard]] bool PressCanceled() const;
    static void Guard(const std::function<void()>& call);

    float _dragThreshold = kDefaultDragThreshold;
    PointerEventData _pointer;
    bool _pressed = false;
    Vector2 _lastPosition;
    int _hookId = 0;
};

template <class THandler> GameObject* EventSystem::FindHandler(GameObject* start)
{
    for (GameObject* object = start; object; object = object->Parent())
    {
        for (const auto& component : object->Components())
        {
            if (dynamic_cast<THandler*>(component.get()) && component->IsActiveAndEnabled())
            {
                return object;
            }
        }
    }
    return nullptr;
}

template <class THandler, class TCall> bool EventSystem::Execute(GameObject* target, TCall&& call)
{
    if (!target || !target->IsAlive())
    {
        return false;
    }
    // Handlers may add or remove components; walk a snapshot.
    auto components = target->Components();
    bool found = false;
    for (const auto& component : components)
    {
        auto* handler = dynamic_cast<THandler*>(component.get());
        if (!handler || !component->IsActiveAndEnabled())
        {
            continue;
        }
        found = true;
        Guard([&] { call(*handler); });
    }
    return found;
}
} // namespace Engine
