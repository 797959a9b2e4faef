/*
 * Walks the player through one press on the win screen: an overlay leaves a hole at the collect
 * button, and after the tap the step invokes the real button itself. The overrides supply the
 * trigger, the condition and the single step. That step is a coroutine which may outlast the
 * screen it points at, so it holds the button through a Ref.
 */
#include "Tutorials/Tutorial/Tutorials/GameOver/GameOverTutorial.h"

#include <stdexcept>

#include "CustomTools/TutorialUI/TutorialUI.h"
#include "Tutorials/Constants/TutorialIds.h"
#include "Tutorials/Tutorial/Conditions/OtherTutorialCompleted.h"
#include "Tutorials/Tutorial/Helpers/OverlayPositions.h"
#include "Tutorials/Tutorial/Triggers/AnyLevelCompletedTrigger.h"
#include "Ui/InGame/GameOver/WinScreen.h"
#include "engine/Core/Runtime.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"

namespace Tutorials::Tutorial
{
namespace
{
// Added to the measured size: a 300 by 120 graphic gives a 325 by 145 hole.
constexpr Engine::Vector2 kHoleGrowth{25.0f, 25.0f};
constexpr Engine::Vector2 kFingerOffset{100.0f, -35.0f};
} // namespace

std::vector<std::shared_ptr<ITutorialTrigger>>
GameOverTutorial::CreateTriggers(Factories::ITutorialComponentsFactory& factory)
{
    return {factory.CreateTrigger<LevelCompletedTrigger>(1)};
}

std::vector<std::shared_ptr<ITutorialCondition>>
GameOverTutorial::CreateConditions(Factories::ITutorialComponentsFactory& factory)
{
    return {factory.CreateCondition<OtherTutorialCompleted>(std::string(Constants::TutorialIds::FirstEnter))};
}

Engine::Task<> GameOverTutorial::Setup()
{
    return Engine::CompletedTask();
}

std::vector<BaseTutorial::Step> GameOverTutorial::GetSteps()
{
    return {[this](Meta::TutorialStepMeta meta) { return Step1_ClickOnColelct(std::move(meta)); }};
}

Engine::Task<> GameOverTutorial::Step1_ClickOnColelct(Meta::TutorialStepMeta /*meta*/)
{
    auto screens = GetRuntime().FindObjectsOfType<::Ui::InGame::WinScreen>();
    // Both buttons are needed, since the hole is placed by the collect button and sized by the
    // other one. Checking first means the step throws before it shows an overlay.
    if (screens.empty() || screens.front()->ButtonCollect() == nullptr || screens.front()->ButtonX2() == nullptr ||
        OverlayPositions::RectOf(*screens.front()->ButtonCollect()) == nullptr)
    {
        throw std::runtime_error("No win screen with its collect buttons");
    }
    Engine::Ref<Engine::Button> collect(screens.front()->ButtonCollect());
    Engine::Button& doubled = *screens.front()->ButtonX2();
    // Without a target graphic the size counts as zero, which leaves a hole of just 25 by 25.
    auto* image = doubled.TargetGraphic() != nullptr ? doubled.TargetGraphic()->GetRectTransform() : nullptr;
    Engine::Vector2 size = (image != nullptr ? image->SizeDelta() : Engine::Vector2(0.0f, 0.0f)) + kHoleGrowth;
    Engine::Task<> clicked = ClickThroughAt(*OverlayPositions::RectOf(*collect), {size, kFingerOffset, true, {}});
    co_await clicked;
    if (auto* ui = Ui())
    {
        ui->HideAll();
    }
    // The button may be gone after the wait; Get then gives null and the click is skipped.
    if (auto* button = collect.Get())
    {
        InvokeClick(*button);
    }
}
} // namespace Tutorials::Tutorial
