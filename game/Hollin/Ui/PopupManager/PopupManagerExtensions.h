#pragma once

#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "engine/Async/Task.h"

namespace Hollin::Ui
{
// Waits on a popup manager's closes.
class PopupManagerExtensions
{
public:
    // Ends at the manager's next close of that very popup; other popups' closes are ignored.
    template <class T> static Engine::Task<> WaitUntilPopupClosed(PopUpManager& manager, T& popupInstance)
    {
        return WaitUntilClosed(manager, &static_cast<CloseablePopup&>(popupInstance));
    }
    // Ends at once when no popup is open, else when a close leaves none open.
    static Engine::Task<> WaitUntilAllPopupsClosed(PopUpManager& manager);

private:
    // The next close of the popup, or of any popup when it is null.
    static Engine::Task<> WaitUntilClosed(PopUpManager& manager, CloseablePopup* popup);
    static Engine::Task<> WaitAll(Engine::Ref<PopUpManager> manager);
};
} // namespace Hollin::Ui
