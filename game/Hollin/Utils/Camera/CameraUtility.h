#pragma once

#include <vector>

#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine
{
class Camera;
class RectTransform;
class Scene;
} // namespace Engine

namespace Hollin::Utils
{
// Cameras of a scene and world-to-UI conversions.
class CameraUtility
{
public:
    // The cameras on active objects under the scene's roots, root by root, each in hierarchy order.
    [[nodiscard]] static std::vector<Engine::Camera*> FindCamerasInScene(const Engine::Scene& scene);
    // The anchored position that puts a child of root (anchored at root's centre) over the world point.
    [[nodiscard]] static Engine::Vector2 WorldToAnchored(const Engine::Camera& camera, const Engine::Vector3& position,
                                                         const Engine::RectTransform& root);
    // The point of root's plane under the element (through the camera's screen), shifted from the element's
    // pivot to its centre.
    [[nodiscard]] static Engine::Vector2 WorldToAnchoredKeepAnchor(const Engine::Camera& camera,
                                                                   const Engine::RectTransform& element,
                                                                   const Engine::RectTransform& root);
};
} // namespace Hollin::Utils
