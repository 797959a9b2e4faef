#pragma once

#include "Ui/Menu/UiPanel/MenuPanel.h"

namespace Ui::Menu
{
// A menu panel whose lock is a plain switch (for trying the locked layout).
class DebugMenuPanel : public MenuPanel
{
public:
    void SetUnlocked(bool unlocked) { _isUnlocked = unlocked; }
    [[nodiscard]] bool IsUnlocked() const override { return _isUnlocked; }

private:
    bool _isUnlocked = true;
};
} // namespace Ui::Menu
