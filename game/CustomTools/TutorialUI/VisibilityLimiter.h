#pragma once

#include <functional>

#include "CustomTools/TutorialUI/VisibilityLimiterNoRaycast.h"

namespace CustomTools::TutorialUI
{
// A limiter whose cover catches the pointer: while it shows, only its holes take a press or a click.
class VisibilityLimiter : public VisibilityLimiterNoRaycast
{
public:
    // Shows a hole that calls onClicked at its next click; the hole is returned for HideAdditional.
    ClickableArea& ShowClickableAt(Engine::Vector2 position, Engine::Vector2 size, std::function<void()> onClicked);
    void ShowPointerDownAt(Engine::Vector2 position, Engine::Vector2 size, std::function<void()> onPointerDown);
};
} // namespace CustomTools::TutorialUI
