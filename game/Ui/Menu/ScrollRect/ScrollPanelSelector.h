#pragma once

#include "Ui/Menu/UiPanel/MenuPanelsController.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Ui::Menu
{
// Lays the menu's panels out when it starts.
class ScrollPanelSelector : public Engine::Component
{
public:
    void SetPanelsController(MenuPanelsController* controller) { _panelsController = controller; }
    void SetupContentSize();

protected:
    void Start() override { SetupContentSize(); }

private:
    Engine::Ref<MenuPanelsController> _panelsController;
};
} // namespace Ui::Menu
