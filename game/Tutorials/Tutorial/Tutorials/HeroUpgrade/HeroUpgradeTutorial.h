#pragma once

#include "Tutorials/Tutorial/Tutorials/Base/ClickThroughTutorial.h"

namespace Tutorials::Tutorial
{
// On a return to the menu with a unit whose upgrade the player can pay: the units tab, the ready unit's card,
// then the upgrade button of its popup.
class HeroUpgradeTutorial : public ClickThroughTutorial
{
protected:
    [[nodiscard]] std::vector<std::shared_ptr<ITutorialTrigger>>
    CreateTriggers(Factories::ITutorialComponentsFactory& factory) override;
    [[nodiscard]] std::vector<std::shared_ptr<ITutorialCondition>>
    CreateConditions(Factories::ITutorialComponentsFactory& factory) override;
    Engine::Task<> Setup() override;
    [[nodiscard]] std::vector<Step> GetSteps() override;

private:
    Engine::Task<> Step1_ClickAtUnits(Meta::TutorialStepMeta meta);
    Engine::Task<> Step2_ClickAtUnit(Meta::TutorialStepMeta meta);
    Engine::Task<> Step3_ClickUpgrade(Meta::TutorialStepMeta meta);
    // A debugging step of no step list: logs "End" and waits for the skip.
    Engine::Task<> TestNoEnd();
};
} // namespace Tutorials::Tutorial
