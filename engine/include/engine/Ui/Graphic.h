#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
class Camera;
class Canvas;
class RectTransform;
class UiMaterial;

// Something a canvas draws over its object's rect transform: the base of images, texts and UI lines. A graphic
// with RaycastTarget set catches the pointer over its rect (whatever its alpha), which is how blockers work.
class Graphic : public Component
{
public:
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    [[nodiscard]] bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // The material, or nullptr for the default look (also once the material was destroyed).
    [[nodiscard]] std::shared_ptr<UiMaterial> Material() const;
    void SetMaterial(std::shared_ptr<UiMaterial> material) { _material = std::move(material); }

    // The object's rect transform, or nullptr when it has a plain transform.
    [[nodiscard]] RectTransform* GetRectTransform() const;
    // The nearest enabled canvas at or above the object.
    [[nodiscard]] Canvas* GetCanvas() const;
    // The colour to draw: the graphic's colour with the alpha of the canvas groups above it.
    [[nodiscard]] Color DrawColor() const;

    // Whether the screen point lies on the graphic drawn over rect (its own rect transform), seen through the camera
    // (nullptr: screen pixels are world units).
    [[nodiscard]] virtual bool HitTest(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) const;
    // Whether the pointer can hit it at all: active, enabled, a raycast target, not under a canvas group that
    // lets raycasts through, on a canvas that takes raycasts.
    [[nodiscard]] bool IsRaycastable() const;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    std::shared_ptr<UiMaterial> _material;
};
} // namespace Engine
