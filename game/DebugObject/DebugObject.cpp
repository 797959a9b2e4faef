/*
 * Destroys the whole game object on waking, not just this component.
 */
#include "DebugObject/DebugObject.h"

#include "engine/Core/GameObject.h"

namespace DebugObject
{
void DebugObject::Awake()
{
    Engine::Object::Destroy(GetGameObject());
}
} // namespace DebugObject
