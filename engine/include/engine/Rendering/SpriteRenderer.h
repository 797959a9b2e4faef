#pragma once

#include <string>

#include "engine/Animation/IAnimationColorTarget.h"
#include "engine/Core/Component.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Rendering/Sprite.h"
#include "engine/Rendering/SpriteDrawMode.h"
#include "engine/Rendering/SpriteMaskInteraction.h"

namespace Engine
{
// Draws a sprite in the world, in its object's local x-y plane. Sorting: sorting layer, then order, then the
// order in which the renderers are found in the scenes.
class SpriteRenderer : public Component, public IAnimationColorTarget
{
public:
    [[nodiscard]] const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite);
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    [[nodiscard]] Color AnimationColor() const override { return _color; }
    void SetAnimationColor(const Color& color) override { _color = color; }

    [[nodiscard]] SpriteDrawMode DrawMode() const { return _drawMode; }
    void SetDrawMode(SpriteDrawMode mode) { _drawMode = mode; }
    // The area in world units that sliced and tiled modes fill; simple mode uses the sprite's own size.
    [[nodiscard]] Vector2 Size() const;
    void SetSize(Vector2 size) { _size = size; }

    [[nodiscard]] const std::string& SortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name) { _sortingLayerName = std::move(name); }
    [[nodiscard]] int SortingLayerValue() const;
    [[nodiscard]] int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    [[nodiscard]] bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    [[nodiscard]] bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    [[nodiscard]] SpriteMaskInteraction MaskInteraction() const { return _maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction interaction) { _maskInteraction = interaction; }

    // The drawn rectangle in local units (the pivot at the origin); empty without a sprite.
    [[nodiscard]] Rect LocalRect() const;
    // The local rectangle's bounds before the transform.
    [[nodiscard]] Bounds LocalBounds() const;
    // World-space axis-aligned bounds of the drawn rectangle (position, rotation and lossy scale applied).
    [[nodiscard]] Bounds GetBounds() const;
    // Drawn this frame: enabled, on an active object and with a sprite.
    [[nodiscard]] bool IsVisible() const { return IsActiveAndEnabled() && _sprite != nullptr; }

private:
    SpritePtr _sprite;
    Color _color = Color::White();
    SpriteDrawMode _drawMode = SpriteDrawMode::Simple;
    Vector2 _size{-1.0f, -1.0f};
    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    bool _flipX = false;
    bool _flipY = false;
    SpriteMaskInteraction _maskInteraction = SpriteMaskInteraction::None;
};
} // namespace Engine
