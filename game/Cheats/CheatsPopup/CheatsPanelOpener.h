#pragma once

#include "Hollin/Utils/UI/ClickableButton.h"
#include "engine/Core/Ref.h"
#include "engine/Input/KeyCode.h"

namespace Cheats::CheatsPopup
{
class CheatsMainPopup;

// Opens the cheats panel, or closes it when it is open; on a desktop its key (F1 on the panel's opener) does the
// same while the opener is on screen.
class CheatsPanelOpener : public Hollin::Utils::ClickableButton
{
public:
    void SetPopup(Engine::Ref<CheatsMainPopup> popup) { _popup = std::move(popup); }
    // KeyCode::None: clicks only.
    void SetKey(Engine::KeyCode key) { _key = key; }

protected:
    void OnClicked() override;
    void Update() override;

private:
    Engine::Ref<CheatsMainPopup> _popup;
    Engine::KeyCode _key = Engine::KeyCode::None;
};
} // namespace Cheats::CheatsPopup
