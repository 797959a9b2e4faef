#pragma once

#include <memory>

#include "Core/GameLoop/ILevelStartListener.h"
#include "Ui/SettingsPopup/SettingsButton.h"

namespace Tutorials::Service
{
class ITutorialsService;
}

namespace Tutorials::Widgets
{
// The level screen's settings button: during a tutorial, or anywhere in the first level, it opens the tutorial
// settings popup instead of the normal one.
class TutorialDependentSettingsButton
    : public Engine::DI::Injectable<TutorialDependentSettingsButton, Ui::SettingsPopup::SettingsButton>,
      public Core::GameLoop::ILevelStartListener
{
public:
    static constexpr int kOrder = 999999;

    void Construct(std::shared_ptr<Service::ITutorialsService> service) { _service = std::move(service); }
    void SetTutorialPopup(Hollin::Ui::PopupTemplate<Ui::SettingsPopup::SettingsPopup> popup)
    {
        _tutorialPopup = std::move(popup);
    }

    void OnGameStart(const std::shared_ptr<const Meta::ILevelConfig>& levelConfig) override;
    [[nodiscard]] int Order() const override { return kOrder; }

protected:
    void OpenPopup() override;

private:
    Hollin::Ui::PopupTemplate<Ui::SettingsPopup::SettingsPopup> _tutorialPopup;
    std::shared_ptr<Service::ITutorialsService> _service;
    std::shared_ptr<const Meta::ILevelConfig> _levelConfig;
};
} // namespace Tutorials::Widgets
