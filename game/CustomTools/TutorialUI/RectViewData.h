#pragma once

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class RectTransform;
}

namespace CustomTools::TutorialUI
{
// A snapshot of one rectangle of a message layout: anchors, position, size, angles, scale and its own active flag.
struct RectViewData
{
    Engine::Vector2 AnchorMin{0.5f, 0.5f};
    Engine::Vector2 AnchorMax{0.5f, 0.5f};
    Engine::Vector2 AnchoredPosition;
    Engine::Vector2 SizeDelta;
    Engine::Vector3 Euler;
    Engine::Vector3 Scale{1.0f, 1.0f, 1.0f};
    bool IsEnabled = true;

    [[nodiscard]] static RectViewData Of(const Engine::RectTransform& rect);
    // Anchors, position, angles, scale, size, then the active flag, in this order.
    void ApplyTo(Engine::RectTransform& rect) const;
};
} // namespace CustomTools::TutorialUI
