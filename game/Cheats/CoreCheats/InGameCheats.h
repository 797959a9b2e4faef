#pragma once

#include "Cheats/CheatsView/GenericCheatsView.h"
#include "Core/States/GameplayRootState.h"

namespace Cheats::CoreCheats
{
// The cheats of a running level: every button opens its popup under the popups root.
class InGameCheats : public CheatsView::GenericCheatsView<Core::States::GameplayRootState>
{
protected:
    void InitInternal() override;
};
} // namespace Cheats::CoreCheats
