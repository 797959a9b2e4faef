#include "Hollin/Utils/TransformExtensions.h"

#include "engine/Ui/RectTransform.h"

namespace Hollin::Utils
{
void TransformExtensions::DestroyAllChildren(Engine::Transform& source)
{
    // A copy: an immediate destroy (no runtime running) changes the list while it is walked.
    auto children = source.GetGameObject().Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        Engine::Object::Destroy(it->get());
    }
}

std::vector<Engine::Transform*> TransformExtensions::GetChilds(const Engine::Transform& source)
{
    std::vector<Engine::Transform*> children;
    for (const auto& child : source.GetGameObject().Children())
    {
        children.push_back(&child->GetTransform());
    }
    return children;
}

std::vector<Engine::RectTransform*> TransformExtensions::GetUiElementChilds(const Engine::Transform& source)
{
    std::vector<Engine::RectTransform*> children;
    for (const auto& child : source.GetGameObject().Children())
    {
        children.push_back(dynamic_cast<Engine::RectTransform*>(&child->GetTransform()));
    }
    return children;
}
} // namespace Hollin::Utils
