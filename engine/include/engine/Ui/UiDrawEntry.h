#pragma once

namespace Engine
{
class Camera;
class Canvas;
class Graphic;
class RectTransform;

// One graphic of the UI draw order, with what its place in the hierarchy gives it, gathered in one walk.
struct UiDrawEntry
{
    Graphic* TheGraphic = nullptr;
    // nullptr when the graphic's object has a plain transform (it is then never hit).
    RectTransform* Rect = nullptr;
    // The nearest enabled canvas at or above it.
    Canvas* OwnCanvas = nullptr;
    // The root canvas's event camera (nullptr: screen pixels are world units).
    Camera* EventCamera = nullptr;
    // The combined canvas groups above it.
    float GroupAlpha = 1.0f;
    bool GroupsAllowRaycasts = true;
};
} // namespace Engine
