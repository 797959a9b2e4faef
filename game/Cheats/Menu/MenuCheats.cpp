/*
 * Sets up the cheat buttons found from this object, giving them the popups root, which must not be
 * null here.
 */
#include "Cheats/Menu/MenuCheats.h"

#include "Cheats/CheatsPopup/CheatsButton.h"
#include "engine/Core/GameObject.h"

namespace Cheats::Menu
{
void MenuCheats::InitInternal()
{
    CheatsPopup::CheatsButton::InitAll(GetGameObject(), *PopupsRoot());
}
} // namespace Cheats::Menu
