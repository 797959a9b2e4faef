#pragma once

#include "engine/Core/Component.h"

namespace Engine
{
class Camera;
class GameObject;
class RectTransform;
struct Vector2;

// Clips its object's UI subtree to its own rectangle: children are drawn only inside it, and the pointer reaches
// them only there. Masks nest (a child shows only inside every enabled mask above it).
class RectMask2D : public Component
{
public:
    // The mask's own rectangle; nullptr when its object has a plain transform (it then clips nothing).
    [[nodiscard]] RectTransform* Rect() const;

    // Whether a screen point lies inside every enabled mask above the object (seen through the camera; none: screen
    // pixels are world units). True when no mask is above it.
    [[nodiscard]] static bool IsPointInsideMasks(const GameObject& object, Vector2 screenPoint, const Camera* camera);
};
} // namespace Engine
