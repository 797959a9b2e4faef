#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
// A polyline in world space, Width units wide, with the scale of its texture along and across it. The window
// renderer does not draw it yet; what it holds is the line's state for the game's code.
class LineRenderer : public Component
{
public:
    [[nodiscard]] size_t PositionCount() const { return _positions.size(); }
    void SetPositionCount(size_t count) { _positions.resize(count); }
    [[nodiscard]] Vector3 GetPosition(size_t index) const { return _positions.at(index); }
    void SetPosition(size_t index, const Vector3& position) { _positions.at(index) = position; }
    [[nodiscard]] const std::vector<Vector3>& Positions() const { return _positions; }

    [[nodiscard]] float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    [[nodiscard]] Color GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    [[nodiscard]] Vector2 MainTextureScale() const { return _textureScale; }
    void SetMainTextureScale(Vector2 scale) { _textureScale = scale; }

private:
    std::vector<Vector3> _positions;
    float _width = 0.1f;
    Color _color = Color::White();
    Vector2 _textureScale{1.0f, 1.0f};
};
} // namespace Engine
