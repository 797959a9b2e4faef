#pragma once

#include <vector>

#include "Ui/Menu/BottomPanel/BottomPanelButton.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/UiPanel/MenuPanelId.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Ui::Menu
{
// The bottom bar: button i belongs to the menu panel at index i, left to right. A tap glides the menu to the
// button's panel; the mark follows the selected panel (it moves when a swipe's glide starts).
class BottomPanelButtonController : public Engine::Component
{
public:
    void Setup(std::vector<BottomPanelButton*> buttons, MainScreenScroll* mainScroll);

    // The button of the first panel with that id, or null.
    [[nodiscard]] BottomPanelButton* GetButton(MenuPanelId panelId) const;
    void UpdateSelection(int selectedIndex);

protected:
    void Awake() override;

private:
    void OnButtonClicked(BottomPanelButton& button);
    void OnPanelSelected(MenuPanel& panel);

    std::vector<Engine::Ref<BottomPanelButton>> _buttons;
    Engine::Ref<MainScreenScroll> _mainScroll;
};
} // namespace Ui::Menu
