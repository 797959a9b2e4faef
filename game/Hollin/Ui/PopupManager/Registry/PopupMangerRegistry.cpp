/*
 * Keeps an entry per registration, forwards each registered manager's PopupClosed to the
 * registry's own event and answers open-popup queries by asking the managers still alive.
 * Forwarding lasts from Register to UnRegister.
 */
#include "Hollin/Ui/PopupManager/Registry/PopupMangerRegistry.h"

#include <algorithm>
#include <utility>

#include "Hollin/Ui/PopupManager/PopUpManager.h"

namespace Hollin::Ui
{
void PopupMangerRegistry::Register(PopUpManager& manager)
{
    Entry entry;
    entry.Manager = &manager;
    // Serves for comparison only: UnRegister can still match the entry by address when the Ref no
    // longer yields the manager.
    entry.Key = &manager;
    // The handler captures this; the subscription sits in the registry's own entry, so it goes
    // when the registry does.
    entry.Closed = manager.PopupClosed.Subscribe([this](CloseablePopup& popup) { PopupClosed.Raise(popup); });
    _registeredMangers.push_back(std::move(entry));
}

void PopupMangerRegistry::UnRegister(PopUpManager& manager)
{
    auto found = std::find_if(_registeredMangers.begin(), _registeredMangers.end(),
                              [&](const Entry& entry) { return entry.Key == &manager; });
    if (found == _registeredMangers.end())
    {
        // An unknown manager is ignored, so a second UnRegister does nothing.
        return;
    }
    // Erasing the entry drops its subscription.
    _registeredMangers.erase(found);
}

bool PopupMangerRegistry::IsAnyPopupOpened() const
{
    const auto managers = LiveManagers();
    return std::any_of(managers.begin(), managers.end(),
                       [](const PopUpManager* manager) { return manager->OpenedPopupsCount() > 0; });
}

bool PopupMangerRegistry::IsOpened(const std::type_info& popupClass) const
{
    const auto managers = LiveManagers();
    return std::any_of(managers.begin(), managers.end(),
                       [&](const PopUpManager* manager) { return manager->IsOpened(popupClass); });
}

std::vector<PopUpManager*> PopupMangerRegistry::LiveManagers() const
{
    std::vector<PopUpManager*> live;
    for (const auto& entry : _registeredMangers)
    {
        if (auto* manager = entry.Manager.Get())
        {
            live.push_back(manager);
        }
    }
    return live;
}
} // namespace Hollin::Ui
