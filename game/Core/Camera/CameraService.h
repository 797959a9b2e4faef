#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Hollin/SceneLoading/ISceneLoader.h"
#include "engine/Camera/Camera.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Subscription.h"

namespace Core::Camera
{
// Keeps one base camera with the overlay cameras of the other loaded scenes stacked on it, as scenes come and go.
class CameraService
{
public:
    explicit CameraService(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader);
    CameraService(const CameraService&) = delete;
    CameraService& operator=(const CameraService&) = delete;

    [[nodiscard]] Engine::Camera* BaseCamera() const { return _baseCamera.Get(); }

private:
    void OnSceneLoaded(Engine::Scene& scene);
    void OnSceneUnloaded(Engine::Scene& scene);
    void AddToStack(Engine::Camera& camera);
    void Remove(Engine::Camera* camera);
    // Cameras of an unloaded scene are already gone: drop what no longer lives.
    void PruneDead();

    std::shared_ptr<Hollin::SceneLoading::ISceneLoader> _sceneLoader;
    Engine::Subscription _loadedSubscription;
    Engine::Subscription _unloadedSubscription;
    Engine::Ref<Engine::Camera> _baseCamera;
    std::vector<Engine::Ref<Engine::Camera>> _overlayCameras;
    // By scene handle: two loaded scenes of one build index keep their cameras apart.
    std::map<uint64_t, std::vector<Engine::Ref<Engine::Camera>>> _camerasByScene;
};
} // namespace Core::Camera
