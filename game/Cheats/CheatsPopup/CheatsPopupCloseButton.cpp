/*
 * On a click, closes the BaseCheatsPopup found among its parents, or does nothing without one.
 */
#include "Cheats/CheatsPopup/CheatsPopupCloseButton.h"

#include "Cheats/CheatsPopup/BaseCheatsPopup.h"

namespace Cheats::CheatsPopup
{
void CheatsPopupCloseButton::OnClicked()
{
    if (auto* popup = GetComponentInParent<BaseCheatsPopup>(true))
    {
        popup->Close();
    }
}
} // namespace Cheats::CheatsPopup
