/*
 * Switches a group of objects on or off to match the panel's indicator state, at Awake and on each
 * IndicatorUpdated. Setup has to come before Awake, which subscribes only if a panel is set.
 */
#include "Ui/Menu/Indicators/MenuPanelIndicator.h"

#include "engine/Core/GameObject.h"

namespace Ui::Menu
{
void MenuPanelIndicator::Setup(IndicateableMenuPanel* panel, std::vector<Engine::GameObject*> indicators)
{
    _panel = panel;
    _indicators.assign(indicators.begin(), indicators.end());
}

void MenuPanelIndicator::Awake()
{
    if (auto* panel = _panel.Get())
    {
        panel->IndicatorUpdated.Add(this, &MenuPanelIndicator::UpdateUi);
        UpdateUi();
    }
}

void MenuPanelIndicator::UpdateUi()
{
    auto* panel = _panel.Get();
    // Without a panel the objects are hidden.
    const bool active = panel != nullptr && panel->IsIndicatorActive();
    for (const auto& indicator : _indicators)
    {
        if (auto* object = indicator.Get())
        {
            object->SetActive(active);
        }
    }
}
} // namespace Ui::Menu
