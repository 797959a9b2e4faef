#include "Hollin/Utils/SceneObjectExtensions.h"

namespace Hollin::Utils
{
std::string SceneObjectExtensions::GetPathInHierarchy(const Engine::GameObject& object)
{
    std::string path;
    for (const Engine::GameObject* current = &object; current != nullptr; current = current->Parent())
    {
        path.insert(0, "/" + current->Name());
    }
    return path;
}
} // namespace Hollin::Utils
