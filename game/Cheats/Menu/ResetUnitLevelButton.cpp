/*
 * Resets the level of the unit that the upgrade popup is showing, redraws the popup and then
 * saves. A click does nothing when the popup is gone or has no payload.
 */
#include "Cheats/Menu/ResetUnitLevelButton.h"

#include "Hollin/Economy/IProductManager.h"
#include "Progress/IUnitsProgress.h"
#include "Progress/SavedUnit.h"
#include "Ui/Menu/UnitsScreen/UnitUpgradePopup.h"
#include "engine/Log/Log.h"

namespace Cheats::Menu
{
void ResetUnitLevelButton::OnClicked()
{
    Ui::Menu::UnitUpgradePopup* popup = _popup.Get();
    if (popup == nullptr || !popup->Payload())
    {
        return;
    }
    auto* unit = dynamic_cast<Progress::SavedUnit*>(popup->Payload()->Data.get());
    if (unit == nullptr)
    {
        Engine::Log::Error("The unit of the upgrade popup is not a saved unit");
        return;
    }
    unit->SetLevel(1);
    popup->UpdateUi();
    // Saving goes through a second interface of the progress object; if it does not implement that
    // interface, this handler saves nothing.
    if (auto* manager = dynamic_cast<Hollin::Economy::IProductManager*>(_unitsProgress.get()))
    {
        manager->Save();
    }
}
} // namespace Cheats::Menu
