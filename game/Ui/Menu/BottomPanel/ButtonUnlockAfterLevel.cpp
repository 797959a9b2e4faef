/*
 * Keeps one button's lock in step with level progress: Awake subscribes and updates at once, and
 * OnDestroy unsubscribes.
 */
#include "Ui/Menu/BottomPanel/ButtonUnlockAfterLevel.h"

namespace Ui::Menu
{
void ButtonUnlockAfterLevel::Awake()
{
    if (_levelsProgress)
    {
        _levelsProgress->Updated().Add(this, &ButtonUnlockAfterLevel::UpdateButton);
        UpdateButton();
    }
}

void ButtonUnlockAfterLevel::OnDestroy()
{
    if (_levelsProgress)
    {
        _levelsProgress->Updated().Remove(this, &ButtonUnlockAfterLevel::UpdateButton);
    }
}

void ButtonUnlockAfterLevel::UpdateButton()
{
    if (auto* button = _button.Get(); button != nullptr && _levelsProgress)
    {
        // The minimum itself unlocks: with a minimum of 5, reaching 4 locks and reaching 5
        // unlocks.
        button->SetLocked(_levelsProgress->GetLastReachedLevelNumber() < GetMinLevelNumber());
    }
}
} // namespace Ui::Menu
