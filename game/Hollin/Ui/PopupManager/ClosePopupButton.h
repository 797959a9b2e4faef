#pragma once

#include "Hollin/Utils/UI/ClickableButton.h"

namespace Hollin::Ui
{
// Closes the popup it belongs to (the nearest one on its object or above it).
class ClosePopupButton : public Utils::ClickableButton
{
protected:
    void OnClicked() override;
};
} // namespace Hollin::Ui
