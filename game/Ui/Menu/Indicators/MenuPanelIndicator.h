#pragma once

#include <vector>

#include "Ui/Menu/UiPanel/IndicateableMenuPanel.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine
{
class GameObject;
}

namespace Ui::Menu
{
// Shows its objects while its panel has something to do.
class MenuPanelIndicator : public Engine::Component
{
public:
    void Setup(IndicateableMenuPanel* panel, std::vector<Engine::GameObject*> indicators);
    void UpdateUi();

protected:
    void Awake() override;

private:
    Engine::Ref<IndicateableMenuPanel> _panel;
    std::vector<Engine::Ref<Engine::GameObject>> _indicators;
};
} // namespace Ui::Menu
