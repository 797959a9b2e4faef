#pragma once

#include "Hollin/Ui/PopupManager/CloseablePopup.h"

namespace Hollin::Ui
{
// A popup shown without data.
class Popup : public CloseablePopup
{
public:
    // Activates the popup's object and fills its views.
    virtual void Show() = 0;
};
} // namespace Hollin::Ui
