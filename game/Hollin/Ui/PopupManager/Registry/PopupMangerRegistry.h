#pragma once

#include <typeinfo>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"

namespace Hollin::Ui
{
class CloseablePopup;
class PopUpManager;

// Knows every live popup manager of the run and re-raises their closes for code outside the scenes.
class PopupMangerRegistry
{
public:
    Engine::Event<CloseablePopup&> PopupClosed;

    void Register(PopUpManager& manager);
    void UnRegister(PopUpManager& manager);

    [[nodiscard]] bool IsAnyPopupOpened() const;
    template <class TPopup> [[nodiscard]] bool IsOpened() const { return IsOpened(typeid(TPopup)); }
    [[nodiscard]] bool IsOpened(const std::type_info& popupClass) const;

private:
    struct Entry
    {
        Engine::Ref<PopUpManager> Manager;
        PopUpManager* Key = nullptr;
        Engine::Subscription Closed;
    };

    [[nodiscard]] std::vector<PopUpManager*> LiveManagers() const;

    std::vector<Entry> _registeredMangers;
};
} // namespace Hollin::Ui
