/*
 * Turns a click into Close on the nearest enclosing popup; without one the click does nothing.
 */
#include "Hollin/Ui/PopupManager/ClosePopupButton.h"

#include "Hollin/Ui/PopupManager/CloseablePopup.h"
#include "engine/Core/GameObject.h"

namespace Hollin::Ui
{
void ClosePopupButton::OnClicked()
{
    if (auto* popup = GetComponentInParent<CloseablePopup>(true))
    {
        popup->Close();
    }
}
} // namespace Hollin::Ui
