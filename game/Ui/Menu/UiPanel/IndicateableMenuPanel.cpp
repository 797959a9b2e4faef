/*
 * Awake replaces the base one, so it repeats the unlock hookup itself, then makes selecting and
 * unselecting raise IndicatorUpdated too.
 */
#include "Ui/Menu/UiPanel/IndicateableMenuPanel.h"

namespace Ui::Menu
{
void IndicateableMenuPanel::Awake()
{
    TrySubscribeForUnlock();
    Selected.Add(this, &IndicateableMenuPanel::OnIndicatorUpdated);
    Unselected.Add(this, &IndicateableMenuPanel::OnIndicatorUpdated);
}
} // namespace Ui::Menu
