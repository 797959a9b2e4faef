/*
 * Shows or hides the backdrop by setting its canvas group's alpha to 1 or 0.
 */
#include "Cheats/CheatsPopup/CheatsBackgroundTag.h"

#include "engine/Ui/CanvasGroup.h"

namespace Cheats::CheatsPopup
{
void CheatsBackgroundTag::SetVisible(bool isVisible)
{
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
    {
        group->SetAlpha(isVisible ? 1.0f : 0.0f);
    }
}
} // namespace Cheats::CheatsPopup
