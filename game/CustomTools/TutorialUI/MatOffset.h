#pragma once

#include <memory>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
class UiLineRenderer;
class UiMaterial;
} // namespace Engine

namespace Hollin::Utils
{
class LinePath;
}

namespace CustomTools::TutorialUI
{
// Scrolls the texture of a line along it, and tiles it so each tile keeps its length whatever the line's.
class MatOffset : public Engine::Component
{
public:
    void Setup(Engine::UiLineRenderer& lineRenderer, Hollin::Utils::LinePath& path, Engine::Vector2 direction,
               float speed, float tilingScale);
    void SetEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] const std::shared_ptr<Engine::UiMaterial>& Material() const { return _material; }

    // Texture x scale = path length / tile length, rounded half to even.
    void UpdateTiling();

protected:
    void Update() override;

private:
    Engine::Ref<Engine::UiLineRenderer> _lineRenderer;
    Engine::Ref<Hollin::Utils::LinePath> _path;
    bool _enabled = true;
    Engine::Vector2 _direction{1.0f, 0.0f};
    float _speed = 1.0f;
    float _tilingScale = 1.0f;
    std::shared_ptr<Engine::UiMaterial> _material;
};
} // namespace CustomTools::TutorialUI
