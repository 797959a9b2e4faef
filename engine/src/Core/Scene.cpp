/*
 * Builds a scene from its name, build index and handle, and lists its root objects as raw pointers
 * while _roots keeps ownership.
 */
#include "engine/Core/Scene.h"

#include "engine/Core/GameObject.h"

namespace Engine
{
Scene::Scene(std::string name, int buildIndex, uint64_t handle)
    : _name(std::move(name)), _buildIndex(buildIndex), _handle(handle)
{
}

Scene::~Scene() = default;

std::vector<GameObject*> Scene::RootObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& root : _roots)
    {
        roots.push_back(root.get());
    }
    return roots;
}
} // namespace Engine
