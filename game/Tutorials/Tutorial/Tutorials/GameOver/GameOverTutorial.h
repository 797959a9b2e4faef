#pragma once

#include "Tutorials/Tutorial/Tutorials/Base/ClickThroughTutorial.h"

namespace Tutorials::Tutorial
{
// Points at the win screen's collect button. Its trigger never fires, so it runs only when the service restarts
// it (the developer cheats).
class GameOverTutorial : public ClickThroughTutorial
{
protected:
    [[nodiscard]] std::vector<std::shared_ptr<ITutorialTrigger>>
    CreateTriggers(Factories::ITutorialComponentsFactory& factory) override;
    [[nodiscard]] std::vector<std::shared_ptr<ITutorialCondition>>
    CreateConditions(Factories::ITutorialComponentsFactory& factory) override;
    Engine::Task<> Setup() override;
    [[nodiscard]] std::vector<Step> GetSteps() override;

private:
    Engine::Task<> Step1_ClickOnColelct(Meta::TutorialStepMeta meta);
};
} // namespace Tutorials::Tutorial
