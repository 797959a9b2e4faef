#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/UiMaterial.h"

namespace Hollin::Utils
{
// Scrolls its own copy of an image's material; the offset wraps modulo 1 with the sign of the dividend.
class MaterialOffsetScroller : public Engine::Component
{
public:
    void SetImage(Engine::Ref<Engine::Image> image) { _image = std::move(image); }
    void SetOffsetSpeed(Engine::Vector2 speed) { _offsetSpeed = speed; }
    [[nodiscard]] Engine::Vector2 CurrentOffset() const { return _currentOffset; }

protected:
    void Awake() override;
    void Update() override;
    // Retires the copy (at the end of the frame).
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> _image;
    Engine::Vector2 _offsetSpeed{0.1f, 0.0f};
    std::shared_ptr<Engine::UiMaterial> _material;
    Engine::Vector2 _currentOffset;
};
} // namespace Hollin::Utils
