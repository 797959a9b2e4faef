#pragma once

namespace Engine
{
class GameObject;
class Graphic;

// One UI graphic under a screen point.
struct RaycastResult
{
    Graphic* HitGraphic = nullptr;
    GameObject* Object = nullptr;
};
} // namespace Engine
