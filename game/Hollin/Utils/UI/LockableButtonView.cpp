/*
 * Switches a button's interactability and its image's material together.
 */
#include "Hollin/Utils/UI/LockableButtonView.h"

#include "engine/Ui/Graphic.h"

namespace Hollin::Utils
{
void LockableButtonView::Awake()
{
    _button = GetComponent<Engine::Button>();
}

void LockableButtonView::SetLocked(bool isLocked)
{
    // SetLocked may be called before Awake has run, so it finds the button itself when needed.
    if (!_button)
    {
        _button = GetComponent<Engine::Button>();
    }
    _button->SetInteractable(!isLocked);
    if (Engine::Graphic* image = _button->TargetGraphic())
    {
        image->SetMaterial(isLocked ? _grayScale : nullptr);
    }
}
} // namespace Hollin::Utils
