#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/RoutineHandle.h"

namespace Engine
{
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace Cheats
{
// The overlay that hides the developer tools and brings them back: Show() hides them and flashes the overlay;
// holding the pointer inside the target rect for the set time fades the overlay in over the second half of the
// hold and then shows the tools again.
class CheatsVisibilityListener : public Engine::Component
{
public:
    void SetTargetRect(Engine::Ref<Engine::RectTransform> rect) { _targetRect = std::move(rect); }
    void SetCanvasGroup(Engine::Ref<Engine::CanvasGroup> group) { _canvasGroup = std::move(group); }
    // The hold time in seconds of game time.
    void SetSeconds(float seconds) { _seconds = seconds; }

    void Show();
    void Hide();

    [[nodiscard]] float HoldTime() const { return _holdTime; }
    [[nodiscard]] bool IsFading() const { return _smoothShowRunning; }

protected:
    void Update() override;

private:
    Engine::Routine SmoothShow();
    void SetAlpha(float alpha);
    [[nodiscard]] bool IsHoldingTarget() const;

    Engine::Ref<Engine::RectTransform> _targetRect;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _seconds = 4.0f;
    float _holdTime = 0.0f;
    bool _smoothShowRunning = false;
    Engine::RoutineHandle _smoothShow;
};
} // namespace Cheats
