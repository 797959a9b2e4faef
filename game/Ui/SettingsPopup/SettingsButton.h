/*
 * A click reaches OnClicked, which calls the virtual OpenPopup, which hands the stored template to
 * the injected manager; Construct and SetPopup therefore have to run before the first click.
 */
#pragma once

#include <memory>

#include "Hollin/Ui/PopupManager/PopUpManager.h"
#include "Hollin/Ui/PopupManager/PopupTemplate.h"
#include "Hollin/Utils/UI/ClickableButton.h"
#include "Ui/SettingsPopup/SettingsPopup.h"
#include "engine/DI/Injectable.h"

namespace Ui::SettingsPopup
{
// Opens the settings popup through the scene's popup manager.
class SettingsButton : public Engine::DI::Injectable<SettingsButton, Hollin::Utils::ClickableButton>
{
public:
    void Construct(std::shared_ptr<Hollin::Ui::PopUpManager> popUpManager) { _popUpManager = std::move(popUpManager); }
    void SetPopup(Hollin::Ui::PopupTemplate<SettingsPopup> popup) { _popup = std::move(popup); }

protected:
    void OnClicked() override { OpenPopup(); }
    // A derived button overrides this to change what a click opens, reaching the template and the
    // manager through the accessors below.
    virtual void OpenPopup() { _popUpManager->ShowPopup(_popup); }

    [[nodiscard]] const Hollin::Ui::PopupTemplate<SettingsPopup>& Popup() const { return _popup; }
    // Dereferences the shared pointer, so it may be called only after Construct.
    [[nodiscard]] Hollin::Ui::PopUpManager& PopUpManager() const { return *_popUpManager; }

private:
    Hollin::Ui::PopupTemplate<SettingsPopup> _popup;
    std::shared_ptr<Hollin::Ui::PopUpManager> _popUpManager;
};
} // namespace Ui::SettingsPopup
