/*
 * Turns a test's gestures into pointer events and frames. Names are resolved to objects and rects
 * to screen points, and clicks and drags are built from Press, MoveTo and Release. Those three
 * feed Engine::Input first and then step the runtime once, so the event is already queued when its
 * frame runs.
 */
#include "Support/UiDriver.h"

#include "engine/Camera/Camera.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/Input.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Testing
{
Engine::GameObject* UiDriver::FindUi(const std::string& name) const
{
    Engine::GameObject* found = nullptr;
    // The callback answers false at the first match and true otherwise; an object of the same name
    // without a RectTransform is passed over.
    _runtime.ForEachObjectInPlace(false,
                                  [&](const Engine::GameObject& object)
                                  {
                                      if (object.Name() == name &&
                                          dynamic_cast<Engine::RectTransform*>(&object.GetTransform()) != nullptr)
                                      {
                                          found = const_cast<Engine::GameObject*>(&object);
                                          return false;
                                      }
                                      return true;
                                  });
    return found;
}

Engine::Vector2 UiDriver::ScreenCenter(const Engine::RectTransform& rect)
{
    Engine::Canvas* canvas = rect.GetGameObject().GetComponentInParent<Engine::Canvas>();
    // A rect outside a canvas leaves the camera null, and the null is passed on to the conversion.
    Engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    return Engine::RectTransformUtility::WorldToScreenPoint(camera, rect.WorldCenter());
}

bool UiDriver::Click(const std::string& name)
{
    Engine::GameObject* object = FindUi(name);
    if (!object)
    {
        return false;
    }
    // Canvases are updated before the centre is computed, so that pending layout changes count in
    // the click point.
    Engine::Canvas::ForceUpdateCanvases();
    ClickAt(ScreenCenter(dynamic_cast<Engine::RectTransform&>(object->GetTransform())));
    return true;
}

void UiDriver::ClickAt(Engine::Vector2 screenPoint)
{
    Press(screenPoint);
    Release(screenPoint);
}

void UiDriver::Press(Engine::Vector2 screenPoint)
{
    Engine::Input::FeedMouseMove(screenPoint);
    Engine::Input::FeedMouseButton(0, true, screenPoint);
    Step();
}

void UiDriver::MoveTo(Engine::Vector2 screenPoint)
{
    Engine::Input::FeedMouseMove(screenPoint);
    Step();
}

void UiDriver::Release(Engine::Vector2 screenPoint)
{
    Engine::Input::FeedMouseButton(0, false, screenPoint);
    Step();
}

void UiDriver::Drag(Engine::Vector2 from, Engine::Vector2 to, int steps)
{
    Press(from);
    // Fewer than one step becomes 1, which also keeps the divisor below from being 0. With 5 steps
    // the fractions are 0.2, 0.4 and so on to 1, so the pointer reaches the target before the
    // release, and the drag takes 7 frames.
    steps = steps < 1 ? 1 : steps;
    for (int i = 1; i <= steps; ++i)
    {
        MoveTo(Engine::Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
}

void UiDriver::DragWorld(const Engine::Camera& camera, const Engine::Vector3& from, const Engine::Vector3& to,
                         int steps)
{
    Drag(Engine::Vector2(camera.WorldToScreenPoint(from)), Engine::Vector2(camera.WorldToScreenPoint(to)), steps);
}

void UiDriver::Step()
{
    _runtime.Step(FrameTime);
}
} // namespace Testing
