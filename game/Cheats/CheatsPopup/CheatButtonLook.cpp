/*
 * Sets a button's interactable flag and matches its target graphic to it. The flag changes even
 * when there is no graphic to tint.
 */
#include "Cheats/CheatsPopup/CheatButtonLook.h"

#include <memory>

#include "engine/Ui/Button.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/UiMaterial.h"

namespace Cheats::CheatsPopup
{
void CheatButtonLook::SetInteractable(Engine::Button& button, bool interactable)
{
    button.SetInteractable(interactable);
    Engine::Graphic* graphic = button.TargetGraphic();
    if (graphic == nullptr)
    {
        return;
    }
    if (interactable)
    {
        // Clearing the material takes the grey off again.
        graphic->SetMaterial(nullptr);
        return;
    }
    // Made when the first button is greyed, then shared by all later ones.
    static const std::shared_ptr<Engine::UiMaterial> grey = []
    {
        auto material = Engine::UiMaterial::Create("Cheats Button Disabled");
        material->SetGrayscale(true);
        return material;
    }();
    graphic->SetMaterial(grey);
}
} // namespace Cheats::CheatsPopup
