/*
 * Gives the image a material of its own in Awake, shifts that material's texture offset each frame
 * and destroys it with the component.
 */
#include "Hollin/Utils/UI/MaterialOffsetScroller.h"

#include <cmath>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"

namespace Hollin::Utils
{
void MaterialOffsetScroller::Awake()
{
    if (!_image)
    {
        _image = GetComponent<Engine::Image>();
    }
    const std::shared_ptr<Engine::UiMaterial>& current = _image->Material();
    // The clone keeps the scrolling away from other users of the same material; an image without
    // one gets a new material, so Update has one to move.
    _material = current ? current->Clone() : Engine::UiMaterial::Create("MaterialOffsetScroller");
    _image->SetMaterial(_material);
}

void MaterialOffsetScroller::Update()
{
    float delta = Engine::Time::DeltaTime();
    // At speed 0.1, an offset of 0.95 becomes fmod(1.05, 1) = 0.05 after one second.
    _currentOffset = {std::fmod(_currentOffset.x + _offsetSpeed.x * delta, 1.0f),
                      std::fmod(_currentOffset.y + _offsetSpeed.y * delta, 1.0f)};
    _material->SetMainTextureOffset(_currentOffset);
}

void MaterialOffsetScroller::OnDestroy()
{
    if (_material)
    {
        Engine::Object::Destroy(_material.get());
    }
}
} // namespace Hollin::Utils
