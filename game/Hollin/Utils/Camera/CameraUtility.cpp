/*
 * Collects a scene's cameras and turns world positions into offsets on a UI rectangle. One
 * conversion scales viewport coordinates by the root's size; the other goes through screen space
 * and corrects for the element's pivot.
 */
#include "Hollin/Utils/Camera/CameraUtility.h"

#include "engine/Camera/Camera.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/RectTransformUtility.h"

namespace Hollin::Utils
{
std::vector<Engine::Camera*> CameraUtility::FindCamerasInScene(const Engine::Scene& scene)
{
    std::vector<Engine::Camera*> cameras;
    for (Engine::GameObject* root : scene.RootObjects())
    {
        auto found = root->GetComponentsInChildren<Engine::Camera>(false);
        cameras.insert(cameras.end(), found.begin(), found.end());
    }
    return cameras;
}

Engine::Vector2 CameraUtility::WorldToAnchored(const Engine::Camera& camera, const Engine::Vector3& position,
                                               const Engine::RectTransform& root)
{
    Engine::Vector3 viewport = camera.WorldToViewportPoint(position);
    // Viewport coordinates run from 0 to 1 across the view, so subtracting 0.5 puts the origin at
    // the centre: x 0.75 on a root 800 wide gives 200.
    return {(viewport.x - 0.5f) * root.Width(), (viewport.y - 0.5f) * root.Height()};
}

Engine::Vector2 CameraUtility::WorldToAnchoredKeepAnchor(const Engine::Camera& camera,
                                                         const Engine::RectTransform& element,
                                                         const Engine::RectTransform& root)
{
    Engine::Vector2 screen = Engine::RectTransformUtility::WorldToScreenPoint(&camera, element.Position());
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(root, screen, &camera, local);
    Engine::Vector3 scale = element.LossyScale();
    Engine::Rect rect = element.GetRect();
    // The pivot-to-centre shift is zero for a pivot of 0.5; pivot x 0 with width 100 and scale 2
    // adds 100.
    return local + Engine::Vector2(rect.width * (0.5f - element.Pivot().x) * scale.x,
                                   rect.height * (0.5f - element.Pivot().y) * scale.y);
}
} // namespace Hollin::Utils
