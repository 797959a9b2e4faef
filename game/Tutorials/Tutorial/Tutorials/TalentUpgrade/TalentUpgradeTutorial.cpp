/*
 * Leads the player from the menu to a talent upgrade in two steps: the tab in the bottom bar, then
 * the upgrade button on the panel that step 1 scrolled to. Each step looks up its target when it
 * starts, shows a hole and a finger at it and suspends until the tap. The action is then done by
 * the step itself, so the steps only work in this order.
 */
#include "Tutorials/Tutorial/Tutorials/TalentUpgrade/TalentUpgradeTutorial.h"

#include <stdexcept>
#include <string>

#include "CustomTools/TutorialUI/TutorialUI.h"
#include "Tutorials/Constants/TutorialIds.h"
#include "Tutorials/Tutorial/Conditions/CanUpgradeAnyTalent.h"
#include "Tutorials/Tutorial/Conditions/OtherTutorialCompleted.h"
#include "Tutorials/Tutorial/Conditions/TalentsUnlocked.h"
#include "Tutorials/Tutorial/Helpers/OverlayPositions.h"
#include "Tutorials/Tutorial/Triggers/StateTrigger.h"
#include "Ui/Menu/BottomPanel/BottomPanelButton.h"
#include "Ui/Menu/BottomPanel/BottomPanelButtonController.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "Ui/Menu/TalentsScreen/TalentUpgradeButton.h"
#include "Ui/Menu/TalentsScreen/TalentsScreen.h"
#include "Ui/Menu/UiPanel/MenuPanelId.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Button.h"

namespace Tutorials::Tutorial
{
namespace
{
// These sizes and offsets are fixed rather than measured from the buttons, so a change to the
// button layout may need new values here.
constexpr Engine::Vector2 kTabHole{350.0f, 250.0f};
constexpr Engine::Vector2 kTabFinger{60.0f, 0.0f};
constexpr Engine::Vector2 kUpgradeHole{475.0f, 225.0f};
constexpr Engine::Vector2 kUpgradeFinger{85.0f, 0.0f};
} // namespace

std::vector<std::shared_ptr<ITutorialTrigger>>
TalentUpgradeTutorial::CreateTriggers(Factories::ITutorialComponentsFactory& factory)
{
    return {factory.CreateTrigger<StateEnteringTrigger<::Ui::Menu::MainMenuRootState>>()};
}

std::vector<std::shared_ptr<ITutorialCondition>>
TalentUpgradeTutorial::CreateConditions(Factories::ITutorialComponentsFactory& factory)
{
    // Puts this tutorial after the hero upgrade one, although both use the same trigger.
    return {factory.CreateCondition<OtherTutorialCompleted>(std::string(Constants::TutorialIds::HeroUpgrade)),
            factory.CreateCondition<CanUpgradeAnyTalent>(), factory.CreateCondition<TalentsUnlocked>()};
}

Engine::Task<> TalentUpgradeTutorial::Setup()
{
    co_await WaitForLoadingScreenHiding();
}

std::vector<BaseTutorial::Step> TalentUpgradeTutorial::GetSteps()
{
    return {
        [this](Meta::TutorialStepMeta meta) { return Step1_ClickAtTalents(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step2_ClickAtUpgrade(std::move(meta)); },
    };
}

Engine::Task<> TalentUpgradeTutorial::Step1_ClickAtTalents(Meta::TutorialStepMeta /*meta*/)
{
    auto* tab =
        FindTarget<::Ui::Menu::BottomPanelButtonController>("bottom bar").GetButton(::Ui::Menu::MenuPanelId::Talents);
    Engine::Task<> clicked = ClickThroughAt(RectOrThrow(tab, "talents tab"), {kTabHole, kTabFinger, false, {}});
    co_await clicked;
    // Step 2 aims at a button on this panel, so the scroll has to finish before this step ends.
    co_await ScrollToPanel(::Ui::Menu::MenuPanelId::Talents);
}

Engine::Task<> TalentUpgradeTutorial::Step2_ClickAtUpgrade(Meta::TutorialStepMeta /*meta*/)
{
    auto* upgradeButton = FindTarget<::Ui::Menu::TalentsScreen>("talents screen").UpgradeButton();
    // A missing widget and a widget without a button both end up as an empty Ref, so RectOrThrow
    // handles the two cases with one error.
    Engine::Ref<Engine::Button> button(upgradeButton != nullptr ? upgradeButton->Button() : nullptr);
    Engine::Task<> clicked =
        ClickThroughAt(RectOrThrow(button.Get(), "talent upgrade button"), {kUpgradeHole, kUpgradeFinger, false, {}});
    co_await clicked;
    // If the button is gone after the wait the click is skipped, but the overlay is still hidden
    // below and does not stay on the screen.
    if (auto* live = button.Get())
    {
        InvokeClick(*live);
    }
    if (auto* ui = Ui())
    {
        ui->HideAll();
    }
}
} // namespace Tutorials::Tutorial
