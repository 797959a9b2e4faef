#pragma once

#include <string>
#include <utility>

#include "engine/Core/Component.h"
#include "engine/Math/Bounds.h"
#include "engine/Math/Rect.h"
#include "engine/Rendering/Sprite.h"

namespace Engine
{
class SpriteRenderer;

// A region that clips renderers set to interact with masks. It is not drawn itself; its area is the sprite's
// rectangle (or an explicit size) in the object's local x-y plane. With a custom range it acts only on renderers
// whose (sorting layer, order) lies above the back and at or below the front.
class SpriteMask : public Component
{
public:
    [[nodiscard]] const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    // An explicit size in world units overrides the sprite's size (negative: use the sprite).
    void SetSize(Vector2 size) { _size = size; }

    [[nodiscard]] bool IsCustomRangeActive() const { return _customRange; }
    void SetCustomRangeActive(bool active) { _customRange = active; }
    [[nodiscard]] const std::string& FrontSortingLayerName() const { return _frontLayer; }
    void SetFrontSortingLayerName(std::string name) { _frontLayer = std::move(name); }
    [[nodiscard]] int FrontSortingOrder() const { return _frontOrder; }
    void SetFrontSortingOrder(int order) { _frontOrder = order; }
    [[nodiscard]] const std::string& BackSortingLayerName() const { return _backLayer; }
    void SetBackSortingLayerName(std::string name) { _backLayer = std::move(name); }
    [[nodiscard]] int BackSortingOrder() const { return _backOrder; }
    void SetBackSortingOrder(int order) { _backOrder = order; }

    // The sorting positions (layer value, order) the mask acts on, with the layer names looked up once.
    struct SortingRange
    {
        bool Custom = false;
        std::pair<int, int> Back;
        std::pair<int, int> Front;

        [[nodiscard]] bool Contains(int sortingLayerValue, int sortingOrder) const
        {
            const std::pair<int, int> position{sortingLayerValue, sortingOrder};
            return !Custom || (Back < position && position <= Front);
        }
    };
    [[nodiscard]] SortingRange Range() const;

    // Whether the mask acts on a renderer at this sorting position.
    [[nodiscard]] bool Affects(int sortingLayerValue, int sortingOrder) const;
    [[nodiscard]] bool Affects(const SpriteRenderer& renderer) const;
    [[nodiscard]] Rect LocalRect() const;
    [[nodiscard]] Bounds GetBounds() const;

private:
    SpritePtr _sprite;
    Vector2 _size{-1.0f, -1.0f};
    bool _customRange = false;
    std::string _frontLayer = "Default";
    int _frontOrder = 0;
    std::string _backLayer = "Default";
    int _backOrder = 0;
};
} // namespace Engine
