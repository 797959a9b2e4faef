/*
 * Gives the unit to one of two views by its lock state and hides the other. The unit is kept so
 * that IsReadyToUpgrade can answer false before the first Show, or for a locked unit, without
 * asking the opened view.
 */
#include "Ui/Menu/UnitsScreen/MenuUnitsCell.h"

namespace Ui::Menu
{
void MenuUnitsCell::Awake()
{
    if (auto* opened = _opened.Get())
    {
        opened->IndicatorUpdated.Add(this, &MenuUnitsCell::OnOpenedIndicatorUpdated);
    }
}

void MenuUnitsCell::Show(std::shared_ptr<Progress::ISavedUnit> saved)
{
    _saved = std::move(saved);
    if (_saved->IsUnlocked())
    {
        _closed->Hide();
        _opened->Show(_saved);
    }
    else
    {
        _opened->Hide();
        _closed->Show(_saved);
    }
}

bool MenuUnitsCell::IsReadyToUpgrade() const
{
    return _saved != nullptr && _saved->IsUnlocked() && _opened->IsReadyToUpgrade();
}
} // namespace Ui::Menu
