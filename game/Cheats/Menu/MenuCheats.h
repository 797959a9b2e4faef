#pragma once

#include "Cheats/CheatsView/GenericCheatsView.h"
#include "Ui/Menu/States/MainMenuRootState.h"

namespace Cheats::Menu
{
// The cheats of the main menu: every button opens its popup under the popups root.
class MenuCheats : public CheatsView::GenericCheatsView<Ui::Menu::MainMenuRootState>
{
protected:
    void InitInternal() override;
};
} // namespace Cheats::Menu
