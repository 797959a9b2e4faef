/*
 * Stores the flag before raising Changed, so that handlers reading IsShown get the new value.
 */
#include "Cheats/CheatsVisibility.h"

namespace Cheats
{
void CheatsVisibility::SetIsShown(bool isShown)
{
    if (_isShown == isShown)
    {
        return;
    }
    _isShown = isShown;
    Changed.Raise();
}
} // namespace Cheats
