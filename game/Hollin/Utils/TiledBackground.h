#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/UiMaterial.h"

namespace Hollin::Utils
{
// Scrolls the texture of its object's UI image along a direction, wrapping the offset by whole units.
class TiledBackground : public Engine::Component
{
public:
    void SetMaterial(std::shared_ptr<Engine::UiMaterial> material) { _material = std::move(material); }
    // Kept at unit length: a direction longer than 1e-5 is normalised, a shorter one becomes zero.
    void SetDirection(Engine::Vector2 direction);
    void SetSpeed(float speed) { _speed = speed; }
    [[nodiscard]] Engine::Vector2 Direction() const { return _direction; }

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Engine::UiMaterial> _material;
    Engine::Vector2 _direction;
    float _speed = 0.0f;
    Engine::Ref<Engine::Image> _image;
};
} // namespace Hollin::Utils
