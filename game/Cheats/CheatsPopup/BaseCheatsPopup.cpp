/*
 * Closes a cheat popup by destroying its whole object, not just this component.
 */
#include "Cheats/CheatsPopup/BaseCheatsPopup.h"

#include "engine/Core/GameObject.h"

namespace Cheats::CheatsPopup
{
void BaseCheatsPopup::Close()
{
    Engine::Object::Destroy(GetGameObject());
}
} // namespace Cheats::CheatsPopup
