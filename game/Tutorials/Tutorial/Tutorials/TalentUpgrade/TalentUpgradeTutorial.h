#pragma once

#include "Tutorials/Tutorial/Tutorials/Base/ClickThroughTutorial.h"

namespace Tutorials::Tutorial
{
// Once talents are open and the next one is affordable: the talents tab, then the talent upgrade button.
class TalentUpgradeTutorial : public ClickThroughTutorial
{
protected:
    [[nodiscard]] std::vector<std::shared_ptr<ITutorialTrigger>>
    CreateTriggers(Factories::ITutorialComponentsFactory& factory) override;
    [[nodiscard]] std::vector<std::shared_ptr<ITutorialCondition>>
    CreateConditions(Factories::ITutorialComponentsFactory& factory) override;
    Engine::Task<> Setup() override;
    [[nodiscard]] std::vector<Step> GetSteps() override;

private:
    Engine::Task<> Step1_ClickAtTalents(Meta::TutorialStepMeta meta);
    Engine::Task<> Step2_ClickAtUpgrade(Meta::TutorialStepMeta meta);
};
} // namespace Tutorials::Tutorial
