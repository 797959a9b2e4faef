#pragma once

#include "engine/Math/Bounds.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class Camera;
class Component;
class RectTransform;
} // namespace Engine

namespace Tutorials::Tutorial
{
// A rectangle of the overlay: centre and size in the overlay root's space.
struct OverlayRect
{
    Engine::Vector2 Position;
    Engine::Vector2 Size;
};

// Puts world objects and UI elements into the space of a root rectangle (the overlay's, a hint's). Sizes are taken from
// corners converted like the centre, so a hole fits its target however the overlay canvas is scaled.
class OverlayPositions
{
public:
    // A screen point as a position in the root.
    [[nodiscard]] static Engine::Vector2 ScreenToRoot(const Engine::RectTransform& root, Engine::Vector2 screenPoint);
    // A world point seen through the camera (none: screen pixels are world units, as on overlay canvases).
    [[nodiscard]] static Engine::Vector2 WorldToRoot(const Engine::RectTransform& root, const Engine::Camera* camera,
                                                     const Engine::Vector3& world);
    // World bounds seen through the camera.
    [[nodiscard]] static OverlayRect BoundsToRoot(const Engine::RectTransform& root, const Engine::Camera& camera,
                                                  const Engine::Bounds& bounds);
    // The rectangle of a UI component's object; null for an object that is not a UI one.
    [[nodiscard]] static const Engine::RectTransform* RectOf(const Engine::Component& component);
    // A UI element, through its own canvas's event camera.
    [[nodiscard]] static OverlayRect UiToRoot(const Engine::RectTransform& root, const Engine::RectTransform& element);
};
} // namespace Tutorials::Tutorial
