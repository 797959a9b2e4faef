#pragma once

namespace Engine
{
class Button;
}

namespace Cheats::CheatsPopup
{
// The look of the cheats' buttons: one that cannot be pressed now turns grey, so a tester sees it at once.
class CheatButtonLook
{
public:
    static void SetInteractable(Engine::Button& button, bool interactable);
};
} // namespace Cheats::CheatsPopup
