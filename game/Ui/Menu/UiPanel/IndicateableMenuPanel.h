#pragma once

#include "Ui/Menu/UiPanel/MenuPanel.h"

namespace Ui::Menu
{
// A menu panel that can light an indicator (a dot on its bottom-bar button) when it has something to do.
class IndicateableMenuPanel : public MenuPanel
{
public:
    Engine::Event<> IndicatorUpdated;

    [[nodiscard]] virtual bool IsIndicatorActive() const = 0;

protected:
    void Awake() override;
    void OnIndicatorUpdated() { IndicatorUpdated.Raise(); }
};
} // namespace Ui::Menu
