#pragma once

#include <memory>

#include "Progress/ILevelsProgress.h"
#include "Ui/Menu/BottomPanel/BottomPanelButton.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Ui::Menu
{
// Locks a bottom-bar button until the player has reached a level.
class ButtonUnlockAfterLevel : public Engine::DI::Injectable<ButtonUnlockAfterLevel>
{
public:
    void SetButton(BottomPanelButton* button) { _button = button; }
    void Construct(std::shared_ptr<Progress::ILevelsProgress> levelsProgress)
    {
        _levelsProgress = std::move(levelsProgress);
    }

    void UpdateButton();

protected:
    // The level number from which the button is unlocked.
    [[nodiscard]] virtual int GetMinLevelNumber() const = 0;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<BottomPanelButton> _button;
    std::shared_ptr<Progress::ILevelsProgress> _levelsProgress;
};
} // namespace Ui::Menu
