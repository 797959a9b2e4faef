#pragma once

#include <vector>

#include "engine/Core/GameObject.h"
#include "engine/Core/Object.h"
#include "engine/Core/Transform.h"

namespace Engine
{
class RectTransform;
}

namespace Hollin::Utils
{
// Operations on the children of an object.
class TransformExtensions
{
public:
    // Destroys every direct child, last to first. The destruction is deferred to the end of the frame, so
    // the children are still there (and asked for again) when this runs twice in one frame.
    static void DestroyAllChildren(Engine::Transform& source);

    // The same, limited to children whose object carries a TComponent.
    template <class TComponent> static void DestroyChildren(Engine::Transform& source)
    {
        auto children = source.GetGameObject().Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
        {
            if ((*it)->template GetComponent<TComponent>() != nullptr)
            {
                Engine::Object::Destroy(it->get());
            }
        }
    }

    // The direct children in child order (a snapshot taken at the call).
    [[nodiscard]] static std::vector<Engine::Transform*> GetChilds(const Engine::Transform& source);
    // One entry per direct child: the child as a UI element, or null for a child that is not one.
    [[nodiscard]] static std::vector<Engine::RectTransform*> GetUiElementChilds(const Engine::Transform& source);
};
} // namespace Hollin::Utils
