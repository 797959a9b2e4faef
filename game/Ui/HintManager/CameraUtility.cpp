/*
 * Searches the loaded cameras for the first active and enabled one that fits, either by scene name
 * or by lacking the additive tag. When several fit, the order of the runtime's search decides.
 */
#include "Ui/HintManager/CameraUtility.h"

#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"

namespace Ui::HintManager
{
Engine::Camera* CameraUtility::FindCameraInScene(const std::string& sceneName)
{
    for (auto* camera : Engine::Runtime::Instance().FindObjectsOfType<Engine::Camera>(false))
    {
        auto* scene = camera->GetGameObject().GetScene();
        // An object may have no scene, so that is checked before the name is read.
        if (camera->IsActiveAndEnabled() && scene != nullptr && scene->Name() == sceneName)
        {
            return camera;
        }
    }
    return nullptr;
}

Engine::Camera* CameraUtility::FindMainCamera()
{
    for (auto* camera : Engine::Runtime::Instance().FindObjectsOfType<Engine::Camera>(false))
    {
        if (camera->IsActiveAndEnabled() && !camera->GetGameObject().CompareTag(AdditiveCameraTag))
        {
            return camera;
        }
    }
    return nullptr;
}
} // namespace Ui::HintManager
