/*
 * Hands its object and the popups root to the cheat buttons; Init sets that root beforehand.
 */
#include "Cheats/CoreCheats/InGameCheats.h"

#include "Cheats/CheatsPopup/CheatsButton.h"
#include "engine/Core/GameObject.h"

namespace Cheats::CoreCheats
{
void InGameCheats::InitInternal()
{
    CheatsPopup::CheatsButton::InitAll(GetGameObject(), *PopupsRoot());
}
} // namespace Cheats::CoreCheats
