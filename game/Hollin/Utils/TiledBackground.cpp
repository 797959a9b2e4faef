#include "Hollin/Utils/TiledBackground.h"

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace Hollin::Utils
{
void TiledBackground::SetDirection(Engine::Vector2 direction)
{
    float length = direction.Magnitude();
    _direction = length > 1e-5f ? direction / length : Engine::Vector2::Zero();
}

void TiledBackground::Start()
{
    _image = GetComponent<Engine::Image>();
    // Its own copy, so scrolling leaves the shared material alone.
    _image->SetMaterial(_material ? _material->Clone() : Engine::UiMaterial::Create("TiledBackground"));
}

void TiledBackground::Update()
{
    const std::shared_ptr<Engine::UiMaterial>& material = _image->Material();
    Engine::Vector2 offset = material->MainTextureOffset();
    float step = _speed * Engine::Time::DeltaTime();
    for (float* axis : {&offset.x, &offset.y})
    {
        *axis += (axis == &offset.x ? _direction.x : _direction.y) * step;
        if (*axis > 1.0f)
        {
            *axis -= 1.0f;
        }
        if (*axis < -1.0f)
        {
            *axis += 1.0f;
        }
    }
    material->SetMainTextureOffset(offset);
}
} // namespace Hollin::Utils
