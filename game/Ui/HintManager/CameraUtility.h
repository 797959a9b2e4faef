#pragma once

#include <string>

namespace Engine
{
class Camera;
}

namespace Ui::HintManager
{
// Camera lookups of the interface.
class CameraUtility
{
public:
    static constexpr const char* AdditiveCameraTag = "AdditiveCamera";

    // The first active camera whose object belongs to a loaded scene of that name; null when there is none.
    [[nodiscard]] static Engine::Camera* FindCameraInScene(const std::string& sceneName);
    // The first active camera not tagged "AdditiveCamera".
    [[nodiscard]] static Engine::Camera* FindMainCamera();
};
} // namespace Ui::HintManager
