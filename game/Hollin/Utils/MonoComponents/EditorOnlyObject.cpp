/*
 * Destroys the component's whole game object at Awake, unless the flag was cleared before.
 */
#include "Hollin/Utils/MonoComponents/EditorOnlyObject.h"

#include "engine/Core/GameObject.h"

namespace Hollin::Utils
{
void EditorOnlyObject::Awake()
{
    if (_destroyOnStart)
    {
        Engine::Object::Destroy(&GetGameObject());
    }
}
} // namespace Hollin::Utils
