#pragma once

#include <utility>
#include <vector>

#include "Core/Camera/IOverlayCamera.h"
#include "Core/Camera/ObjectLayerInfos.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::Camera
{
class OverlayCamera : public Engine::Component, public IOverlayCamera
{
public:
    void Configure(Engine::Camera& camera, int overlayLayerMask);
    [[nodiscard]] Engine::Camera* GetCamera() const { return _camera.Get(); }

    void MoveToOverlay(Engine::GameObject& object) override;
    void RestoreLayers(Engine::GameObject& object) override;

private:
    // Entries of moved objects that have died since are dropped.
    void PruneDead();

    Engine::Ref<Engine::Camera> _camera;
    int _overlayLayer = 0;
    // Keyed by weak handle: a moved object may be destroyed without being restored.
    std::vector<std::pair<Engine::Ref<Engine::GameObject>, ObjectLayerInfos>> _layerInfos;
};
} // namespace Core::Camera
