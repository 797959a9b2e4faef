#pragma once

#include "Hollin/Utils/UI/ClickableButton.h"

namespace Cheats::CheatsPopup
{
// Closes the cheat popup it lies in.
class CheatsPopupCloseButton : public Hollin::Utils::ClickableButton
{
protected:
    void OnClicked() override;
};
} // namespace Cheats::CheatsPopup
