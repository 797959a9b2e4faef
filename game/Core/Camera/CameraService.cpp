/*
 * Follows the scene loader's events to keep one base camera and its stack of overlays. Cameras of
 * a loaded scene are recorded under the scene's handle and sorted in one by one, where a new base
 * demotes the previous one. Unloading takes the recorded cameras out again and then clears handles
 * that no longer point to anything.
 */
#include "Core/Camera/CameraService.h"

#include <algorithm>

#include "Core/Camera/DontAddOverlayCameras.h"
#include "Core/Camera/FullIgnoreCameraService.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace Core::Camera
{
CameraService::CameraService(std::shared_ptr<Hollin::SceneLoading::ISceneLoader> sceneLoader)
    : _sceneLoader(std::move(sceneLoader))
{
    // Both handlers capture this, so the service has to stay at one address while subscribed.
    _loadedSubscription = _sceneLoader->Loaded().Subscribe([this](Engine::Scene& scene) { OnSceneLoaded(scene); });
    _unloadedSubscription =
        _sceneLoader->Unloaded().Subscribe([this](Engine::Scene& scene) { OnSceneUnloaded(scene); });
}

void CameraService::OnSceneLoaded(Engine::Scene& scene)
{
    std::vector<Engine::Camera*> cameras;
    for (auto* root : scene.RootObjects())
    {
        auto found = root->GetComponentsInChildren<Engine::Camera>(false);
        cameras.insert(cameras.end(), found.begin(), found.end());
    }
    auto& list = _camerasByScene[scene.Handle()];
    for (auto* camera : cameras)
    {
        list.emplace_back(camera);
    }
    for (auto* camera : cameras)
    {
        AddToStack(*camera);
    }
}

void CameraService::AddToStack(Engine::Camera& camera)
{
    auto& object = camera.GetGameObject();
    if (object.GetComponent<FullIgnoreCameraService>() != nullptr)
    {
        return;
    }
    if (camera.RenderType() == Engine::CameraRenderType::Overlay)
    {
        if (auto* base = _baseCamera.Get())
        {
            base->Stack().insert(base->Stack().begin(), Engine::Ref<Engine::Camera>(camera));
        }
        // Remembered even when already stacked, so that a base arriving after the present one is
        // gone can take it up again.
        _overlayCameras.emplace_back(camera);
        return;
    }
    const bool dontAddOverlays = object.GetComponent<DontAddOverlayCameras>() != nullptr;
    auto* oldBase = _baseCamera.Get();
    // Covers both the very first base and a former base that has been removed or destroyed.
    if (oldBase == nullptr)
    {
        _baseCamera = camera;
        for (const auto& overlay : _overlayCameras)
        {
            if (overlay)
            {
                camera.Stack().push_back(overlay);
            }
        }
        return;
    }
    // The old base becomes an overlay in either case; DontAddOverlayCameras on the new base only
    // keeps it off the new stack.
    oldBase->SetRenderType(Engine::CameraRenderType::Overlay);
    _baseCamera = camera;
    if (!dontAddOverlays)
    {
        camera.Stack().insert(camera.Stack().begin(), Engine::Ref<Engine::Camera>(*oldBase));
    }
}

void CameraService::OnSceneUnloaded(Engine::Scene& scene)
{
    auto it = _camerasByScene.find(scene.Handle());
    if (it == _camerasByScene.end())
    {
        return;
    }
    // Moved out first, because the erase destroys the map entry that holds the list.
    auto cameras = std::move(it->second);
    _camerasByScene.erase(it);
    for (const auto& camera : cameras)
    {
        // A camera already destroyed arrives as null and is skipped; PruneDead then drops its
        // leftover handles.
        Remove(camera.Get());
    }
    PruneDead();
}

void CameraService::PruneDead()
{
    auto dead = [](const Engine::Ref<Engine::Camera>& c) { return !c; };
    if (auto* base = _baseCamera.Get())
    {
        std::erase_if(base->Stack(), dead);
    }
    else
    {
        _baseCamera = nullptr;
    }
    std::erase_if(_overlayCameras, dead);
}

void CameraService::Remove(Engine::Camera* camera)
{
    if (camera == nullptr)
    {
        return;
    }
    if (camera == _baseCamera.Get())
    {
        // The remembered overlays stay in their list, ready for the next base.
        _baseCamera = nullptr;
        return;
    }
    if (auto* base = _baseCamera.Get())
    {
        std::erase_if(base->Stack(), [camera](const Engine::Ref<Engine::Camera>& c) { return c.Get() == camera; });
    }
    std::erase_if(_overlayCameras, [camera](const Engine::Ref<Engine::Camera>& c) { return c.Get() == camera; });
}
} // namespace Core::Camera
