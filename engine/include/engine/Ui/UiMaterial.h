#pragma once

#include <memory>
#include <string>

#include "engine/Core/Object.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
// A material for UI graphics and text: a name (font materials are looked up by it), a grey look (the locked
// button look), a tint and the main texture's offset and scale (scrolling line patterns). Shared by pointer;
// Object::Destroy retires it at the end of the frame, after which graphics draw as with no material.
class UiMaterial final : public Object
{
public:
    explicit UiMaterial(std::string name) : Object(std::move(name)) {}

    [[nodiscard]] static std::shared_ptr<UiMaterial> Create(std::string name);
    // A copy with the same settings (a new object: changing it leaves the original alone).
    [[nodiscard]] std::shared_ptr<UiMaterial> Clone() const;

    [[nodiscard]] bool Grayscale() const { return _grayscale; }
    void SetGrayscale(bool grayscale) { _grayscale = grayscale; }
    [[nodiscard]] Color Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }
    [[nodiscard]] Vector2 MainTextureOffset() const { return _offset; }
    void SetMainTextureOffset(Vector2 offset) { _offset = offset; }
    [[nodiscard]] Vector2 MainTextureScale() const { return _scale; }
    void SetMainTextureScale(Vector2 scale) { _scale = scale; }

protected:
    void DestroyNow() override { _destroyed = true; }

private:
    bool _grayscale = false;
    Color _tint = Color::White();
    Vector2 _offset;
    Vector2 _scale{1.0f, 1.0f};
};
} // namespace Engine
