#pragma once

#include <functional>
#include <string>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class Camera;
class GameObject;
class RectTransform;
class Runtime;
} // namespace Engine

namespace Testing
{
// Plays the pointer the way a player would: feeds the input queue and steps frames, so clicks and drags go
// through the input snapshot and the event system.
class UiDriver
{
public:
    explicit UiDriver(Engine::Runtime& runtime) : _runtime(runtime) {}

    // The active UI object with that name (depth first over the loaded scenes), or nullptr.
    [[nodiscard]] Engine::GameObject* FindUi(const std::string& name) const;
    // The screen point over the centre of a rect, through its canvas's event camera.
    [[nodiscard]] static Engine::Vector2 ScreenCenter(const Engine::RectTransform& rect);

    // Presses and releases over the centre of the named UI object (two frames); false when there is none.
    bool Click(const std::string& name);
    void ClickAt(Engine::Vector2 screenPoint);
    void Press(Engine::Vector2 screenPoint);
    void MoveTo(Engine::Vector2 screenPoint);
    void Release(Engine::Vector2 screenPoint);
    // Presses at from, moves to `to` in equal steps (one frame each), releases there.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int steps = 5);
    // As Drag, between world points seen through the camera.
    void DragWorld(const Engine::Camera& camera, const Engine::Vector3& from, const Engine::Vector3& to, int steps = 5);

    float FrameTime = 1.0f / 60.0f;

private:
    void Step();

    Engine::Runtime& _runtime;
};
} // namespace Testing
