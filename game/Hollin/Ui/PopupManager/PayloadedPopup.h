#pragma once

#include "Hollin/Ui/PopupManager/CloseablePopup.h"

namespace Hollin::Ui
{
// A popup shown with data; showing an open one again refills its views from the new payload.
template <class TPayload> class PayloadedPopup : public CloseablePopup
{
public:
    using PayloadType = TPayload;

    // Activates the popup's object and fills its views from the payload.
    virtual void Show(TPayload payload) = 0;
};
} // namespace Hollin::Ui
