#pragma once

#include <vector>

#include "Ui/Menu/UiPanel/BaseUiPanel.h"
#include "engine/Core/Component.h"

namespace Ui::Menu
{
// The panels a swipe scroll moves between.
class PanelsContainer : public Engine::Component
{
public:
    // The panels taking part in the scroll, left to right.
    [[nodiscard]] virtual std::vector<BaseUiPanel*> GetAvailablePanels() = 0;
};
} // namespace Ui::Menu
