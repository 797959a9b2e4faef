/*
 * Subscribes to the popup manager on injection and hides all hints at each opening, whichever
 * popup it is. The bubbles then destroy themselves as they are disabled.
 */
#include "Ui/HintManager/PopupOpenHintListener.h"

#include "Ui/HintManager/HintManager.h"

namespace Ui::HintManager
{
void PopupOpenHintListener::Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popUpManager)
{
    popUpManager->PopupOpened.Add(this, &PopupOpenHintListener::OnPopupOpened);
}

void PopupOpenHintListener::OnPopupOpened(Hollin::Ui::CloseablePopup& /*popup*/)
{
    HintManager::HideAllHints();
}
} // namespace Ui::HintManager
