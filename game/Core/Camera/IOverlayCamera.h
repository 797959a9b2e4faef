#pragma once

namespace Engine
{
class GameObject;
}

namespace Core::Camera
{
// Moves an object tree to the overlay layer (drawn above everything) and back.
class IOverlayCamera
{
public:
    virtual ~IOverlayCamera() = default;
    virtual void MoveToOverlay(Engine::GameObject& object) = 0;
    virtual void RestoreLayers(Engine::GameObject& object) = 0;
};
} // namespace Core::Camera
