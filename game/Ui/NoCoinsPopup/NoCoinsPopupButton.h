/*
 * Connects a clickable button to the popup manager: a tap shows the template given to SetPopup,
 * which has to be set before then.
 */
#pragma once

#include <memory>

#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "Ui/NoCoinsPopup/NoCoinsPopup.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::NoCoinsPopup
{
// Opens the no-coins offer on the player's tap.
class NoCoinsPopupButton : public Engine::DI::Injectable<NoCoinsPopupButton, Hollin::Utils::ClickableButton>
{
public:
    // Only the raw pointer is taken, so the button has no share in owning the manager.
    void Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popUpManager) { _popUpManager = popUpManager.get(); }
    void SetPopup(Hollin::Ui::PopupTemplate<NoCoinsPopup> popup) { _popup = std::move(popup); }

protected:
    // False ends up as IsAutoOpen in the popup's info payload.
    void OnClicked() override { _popUpManager->ShowPopup(_popup, NoCoinsPopupPayload(false)); }

private:
    Hollin::Ui::PopupTemplate<NoCoinsPopup> _popup;
    Engine::Ref<Hollin::Ui::PopUpManager> _popUpManager;
};
} // namespace Ui::NoCoinsPopup
