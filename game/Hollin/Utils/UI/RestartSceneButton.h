#pragma once

#include "Hollin/Utils/UI/ClickableButton.h"

namespace Hollin::Utils
{
// Reloads the active scene by its build index in single mode, which unloads every loaded scene. That bypasses
// the game's scene services (menus, loading screens), so no scene of the game carries it.
class RestartSceneButton : public ClickableButton
{
protected:
    void OnClicked() override;
};
} // namespace Hollin::Utils
