/*
 * Scrolls a line's texture by shifting its material's offset each frame, and sets the number of
 * repeats from the path's length. Both work on the material that Setup gives the line, and do
 * nothing before that. UpdateTiling is not called from Update, so whoever reshapes the path calls
 * it afterwards.
 */
#include "CustomTools/TutorialUI/MatOffset.h"

#include <cmath>

#include "Hollin/Utils/LinePath/LinePath.h"
#include "engine/Core/Time.h"
#include "engine/Ui/UiLineRenderer.h"
#include "engine/Ui/UiMaterial.h"

namespace CustomTools::TutorialUI
{
namespace
{
// Keeps the offset from growing without end: 1.02 becomes 0.02. It takes off one whole repeat at
// most per call.
float Wrap(float value)
{
    if (value > 1.0f)
    {
        value -= 1.0f;
    }
    if (value < -1.0f)
    {
        value += 1.0f;
    }
    return value;
}
} // namespace

void MatOffset::Setup(Engine::UiLineRenderer& lineRenderer, Hollin::Utils::LinePath& path, Engine::Vector2 direction,
                      float speed, float tilingScale)
{
    _lineRenderer = &lineRenderer;
    _path = &path;
    _direction = direction;
    _speed = speed;
    _tilingScale = tilingScale;
    // Each line scrolls a texture of its own.
    auto shared = lineRenderer.Material();
    _material = shared ? shared->Clone() : Engine::UiMaterial::Create("Line");
    lineRenderer.SetMaterial(_material);
}

void MatOffset::Update()
{
    if (!_enabled || !_material)
    {
        return;
    }
    const float step = _speed * Engine::Time::DeltaTime();
    Engine::Vector2 offset = _material->MainTextureOffset();
    offset.x = Wrap(offset.x + _direction.x * step);
    offset.y = Wrap(offset.y + _direction.y * step);
    _material->SetMainTextureOffset(offset);
}

void MatOffset::UpdateTiling()
{
    if (!_material || _path.Get() == nullptr || _tilingScale == 0.0f)
    {
        return;
    }
    Engine::Vector2 scale = _material->MainTextureScale();
    // Rounded to whole repeats: a length of 430 with a tiling scale of 100 gives 4. A scale of 0
    // was turned away above because it divides here.
    scale.x = std::nearbyint(_path->CalculateLength() / _tilingScale);
    _material->SetMainTextureScale(scale);
}
} // namespace CustomTools::TutorialUI
