/*
 * Leads the player from the menu to a unit upgrade in three steps, each leaving open what the next
 * one searches for: the units panel, then the upgrade popup. A step finds its target in the
 * current scene, shows a hole and a finger at it and suspends until the tap. It then performs the
 * action itself, by scrolling to the panel, opening the popup or invoking the button. Objects
 * needed after a suspension are held through a Ref and checked again.
 */
#include "Tutorials/Tutorial/Tutorials/HeroUpgrade/HeroUpgradeTutorial.h"

#include <stdexcept>

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "CustomTools/TutorialUI/TutorialUI.h"
#include "Hollin/Ui/PopupManager/PopupOpenAnimation.h"
#include "Tutorials/Constants/TutorialIds.h"
#include "Tutorials/Tutorial/Conditions/CanUpgradeAnyUnit.h"
#include "Tutorials/Tutorial/Conditions/OtherTutorialCompleted.h"
#include "Tutorials/Tutorial/Helpers/OverlayPositions.h"
#include "Tutorials/Tutorial/Triggers/StateTrigger.h"
#include "Ui/Menu/BottomPanel/BottomPanelButton.h"
#include "Ui/Menu/BottomPanel/BottomPanelButtonController.h"
#include "Ui/Menu/States/MainMenuRootState.h"
#include "Ui/Menu/UiPanel/MenuPanelId.h"
#include "Ui/Menu/UnitsScreen/MenuUnitsCell.h"
#include "Ui/Menu/UnitsScreen/UnitOpenedView.h"
#include "Ui/Menu/UnitsScreen/UnitUpgradePopup.h"
#include "Ui/Menu/UnitsScreen/UnitsScreen.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/Runtime.h"
#include "engine/Log/Log.h"
#include "engine/Ui/Button.h"

namespace Tutorials::Tutorial
{
namespace
{
constexpr Engine::Vector2 kTabHole{350.0f, 250.0f};
constexpr Engine::Vector2 kTabFinger{60.0f, 0.0f};
constexpr Engine::Vector2 kUnitHole{400.0f, 550.0f};
constexpr Engine::Vector2 kUnitFinger{60.0f, 0.0f};
constexpr Engine::Vector2 kUpgradeHole{350.0f, 250.0f};
constexpr Engine::Vector2 kUpgradeFinger{75.0f, 0.0f};
} // namespace

std::vector<std::shared_ptr<ITutorialTrigger>>
HeroUpgradeTutorial::CreateTriggers(Factories::ITutorialComponentsFactory& factory)
{
    return {factory.CreateTrigger<StateEnteringTrigger<::Ui::Menu::MainMenuRootState>>()};
}

std::vector<std::shared_ptr<ITutorialCondition>>
HeroUpgradeTutorial::CreateConditions(Factories::ITutorialComponentsFactory& factory)
{
    // The id names the tutorial that has to come first. TalentUpgradeTutorial names HeroUpgrade in
    // the same way, which gives the order FirstEnter, HeroUpgrade, TalentUpgrade.
    return {factory.CreateCondition<OtherTutorialCompleted>(std::string(Constants::TutorialIds::FirstEnter)),
            factory.CreateCondition<CanUpgradeAnyUnit>()};
}

Engine::Task<> HeroUpgradeTutorial::Setup()
{
    // Holds the steps back until the loading screen is gone, as it would cover the buttons they
    // point at.
    co_await WaitForLoadingScreenHiding();
}

std::vector<BaseTutorial::Step> HeroUpgradeTutorial::GetSteps()
{
    return {
        [this](Meta::TutorialStepMeta meta) { return Step1_ClickAtUnits(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step2_ClickAtUnit(std::move(meta)); },
        [this](Meta::TutorialStepMeta meta) { return Step3_ClickUpgrade(std::move(meta)); },
    };
}

Engine::Task<> HeroUpgradeTutorial::Step1_ClickAtUnits(Meta::TutorialStepMeta /*meta*/)
{
    auto* tab =
        FindTarget<::Ui::Menu::BottomPanelButtonController>("bottom bar").GetButton(::Ui::Menu::MenuPanelId::Units);
    Engine::Task<> clicked = ClickThroughAt(RectOrThrow(tab, "units tab"), {kTabHole, kTabFinger, false, {}});
    co_await clicked;
    // Awaited, so that step 2 looks for the unit cards only after the scroll.
    co_await ScrollToPanel(::Ui::Menu::MenuPanelId::Units);
}

Engine::Task<> HeroUpgradeTutorial::Step2_ClickAtUnit(Meta::TutorialStepMeta /*meta*/)
{
    ::Ui::Menu::MenuUnitsCell* cell = nullptr;
    // Takes the first ready cell in the screen's order and passes over refs that give null. With A
    // not ready and B and C both ready, B is chosen.
    for (const auto& ref : FindTarget<::Ui::Menu::UnitsScreen>("units screen").Cells())
    {
        if (auto* candidate = ref.Get(); candidate != nullptr && candidate->IsReadyToUpgrade())
        {
            cell = candidate;
            break;
        }
    }
    if (cell == nullptr)
    {
        throw std::runtime_error("No unit ready to upgrade");
    }
    // The raw pointer serves only up to the tap; the cell may be destroyed during the wait, so
    // later code asks this Ref.
    Engine::Ref<::Ui::Menu::MenuUnitsCell> target(cell);
    Engine::Task<> clicked = ClickThroughAt(RectOrThrow(cell, "unit card"), {kUnitHole, kUnitFinger, false, {}});
    co_await clicked;

    auto& ui = *Ui();
    ui.HideAll();
    // Keeps stray taps from reaching the menu while the popup is on its way.
    ui.BlockRaycasts();
    if (auto* live = target.Get(); live != nullptr && live->Opened() != nullptr)
    {
        live->Opened()->OnClickOpenPopup();
    }
    // The popup need not exist right after the click, so the step polls until the scene holds one.
    Engine::Task<> found = WaitWhileBounded(
        [runtime = &GetRuntime()] { return runtime->FindObjectsOfType<::Ui::Menu::UnitUpgradePopup>().empty(); },
        "the unit upgrade popup");
    co_await found;
    auto popups = GetRuntime().FindObjectsOfType<::Ui::Menu::UnitUpgradePopup>();
    if (auto* animation = popups.front()->GetComponent<Hollin::Ui::PopupOpenAnimation>())
    {
        Engine::Ref<Hollin::Ui::PopupOpenAnimation> opening(animation);
        // The popup can close during this frame, hence the Ref and the second check before waiting
        // on its animation.
        co_await Engine::NextFrame();
        if (auto* live = opening.Get())
        {
            Engine::Task<> opened = live->WaitForAnimationCompleted();
            co_await opened;
        }
    }
    // Cleared only after any opening animation, so step 3 does not measure the upgrade button
    // while the popup is still moving.
    if (auto* overlay = Ui())
    {
        overlay->HideAll();
    }
}

Engine::Task<> HeroUpgradeTutorial::Step3_ClickUpgrade(Meta::TutorialStepMeta /*meta*/)
{
    auto& popup = FindTarget<::Ui::Menu::UnitUpgradePopup>("unit upgrade popup");
    Engine::Ref<Engine::Button> upgrade(popup.ButtonUpgrade());
    // Steps 1 and 2 leave the callback empty; this one uses it to restyle the overlay over the
    // popup.
    ClickThrough look{kUpgradeHole, kUpgradeFinger, false,
                      [this](CustomTools::TutorialUI::ClickableArea& hole)
                      {
                          hole.HideAdditional();
                          // The cover stays and still catches every tap outside the hole, but tints nothing.
                          Ui()->GetVisibilityLimiter().SetBackgroundColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
                      }};
    Engine::Task<> clicked = ClickThroughAt(RectOrThrow(upgrade.Get(), "upgrade button"), std::move(look));
    co_await clicked;
    if (auto* button = upgrade.Get())
    {
        InvokeClick(*button);
    }
    // Asked for again, because the click handlers have just run and may have changed the scene.
    if (auto* ui = Ui())
    {
        ui->HideAll();
    }
}

Engine::Task<> HeroUpgradeTutorial::TestNoEnd()
{
    Engine::Log::Error("End");
    // No code here completes this source, so the wait ends only when the skip ends it from
    // outside.
    auto never = CreateCompletionSource();
    Engine::Task<> wait = never.GetTask();
    co_await wait;
}
} // namespace Tutorials::Tutorial
