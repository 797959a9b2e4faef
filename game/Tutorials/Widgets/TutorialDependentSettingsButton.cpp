#include "Tutorials/Widgets/TutorialDependentSettingsButton.h"

#include "Meta/ILevelConfig.h"
#include "Tutorials/Service/ITutorialsService.h"

namespace Tutorials::Widgets
{
void TutorialDependentSettingsButton::OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig)
{
    _levelConfig = levelConfig;
}

void TutorialDependentSettingsButton::OpenPopup()
{
    // Before the level has started there is no configuration to read; only a running tutorial counts then.
    const bool firstLevel = _levelConfig != nullptr && _levelConfig->Base().Number() < 2;
    if (_service->IsTutorialRunning() || firstLevel)
    {
        PopUpManager().ShowPopup(_tutorialPopup);
        return;
    }
    SettingsButton::OpenPopup();
}
} // namespace Tutorials::Widgets
