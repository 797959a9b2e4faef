/*
 * Asks the panels controller to position its panels, if one is set.
 */
#include "Ui/Menu/ScrollRect/ScrollPanelSelector.h"

namespace Ui::Menu
{
void ScrollPanelSelector::SetupContentSize()
{
    if (auto* controller = _panelsController.Get())
    {
        controller->SetPanelsOnCorrectPositions(false);
    }
}
} // namespace Ui::Menu
