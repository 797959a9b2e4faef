/*
 * Supplies the building blocks of click-through steps: scroll the menu to a panel, find a target's
 * rectangle, open a hole over it and wait for the tap. Waits end early when the run is skipped,
 * and a missing overlay, scroll or rectangle throws, which fails the step in the base run loop.
 */
#include "Tutorials/Tutorial/Tutorials/Base/ClickThroughTutorial.h"

#include <stdexcept>
#include <string>

#include "CustomTools/TutorialUI/ClickableArea.h"
#include "CustomTools/TutorialUI/TutorialUI.h"
#include "Tutorials/Tutorial/Helpers/OverlayPositions.h"
#include "Ui/Menu/ScreenMain/MainScreenScroll.h"
#include "Ui/Menu/UiPanel/MenuPanelId.h"
#include "engine/Async/Awaiters.h"
#include "engine/Async/OperationCanceledException.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Time.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/RectTransform.h"

namespace Tutorials::Tutorial
{
namespace
{
CustomTools::TutorialUI::TutorialUI& RequireOverlay(CustomTools::TutorialUI::TutorialUI* ui)
{
    if (ui == nullptr)
    {
        throw std::runtime_error("The tutorial overlay is not loaded");
    }
    return *ui;
}
} // namespace

Engine::Task<> ClickThroughTutorial::ClickThroughAt(const Engine::RectTransform& target, ClickThrough look)
{
    auto source = CreateCompletionSource();
    auto& ui = RequireOverlay(Ui());
    // Hole and finger both use the overlay root's coordinates: with the target at (100, 200) and a
    // finger offset of (30, -40), the hole is at (100, 200) and the finger taps at (130, 160).
    Engine::Vector2 p = OverlayPositions::UiToRoot(ui.Root(), target).Position;
    auto& limiter = ui.GetVisibilityLimiter();
    if (look.FingerFirst)
    {
        ui.GetFinger().ClickAt(p + look.FingerOffset);
    }
    auto& hole = limiter.ShowClickableAt(p, look.HoleSize, [source]() mutable { source.TrySetResult(); });
    if (look.BeforeWaiting)
    {
        look.BeforeWaiting(hole);
    }
    if (!look.FingerFirst)
    {
        ui.GetFinger().ClickAt(p + look.FingerOffset);
    }
    Engine::Task<> clicked = source.GetTask();
    co_await clicked;
}

Engine::Task<> ClickThroughTutorial::ScrollToPanel(::Ui::Menu::MenuPanelId panelId)
{
    auto& ui = RequireOverlay(Ui());
    ui.HideAll();
    ui.BlockRaycasts();
    auto scrolls = GetRuntime().FindObjectsOfType<::Ui::Menu::MainScreenScroll>();
    if (scrolls.empty())
    {
        throw std::runtime_error("No menu scroll in the loaded scenes");
    }
    Engine::Ref<::Ui::Menu::MainScreenScroll> scroll(scrolls.front());
    scroll->ScrollToPanel(panelId);
    // Polling starts a frame after the request, because the wait below returns at once if the
    // scroll does not report moving at the first check.
    co_await Engine::NextFrame();
    Engine::Task<> stopped = WaitWhileBounded(
        [scroll]
        {
            // The scroll may be destroyed between frames; a null reference then counts as stopped.
            auto* live = scroll.Get();
            return live != nullptr && live->IsScrolling();
        },
        "the menu scroll");
    co_await stopped;
    // Looked up again because the overlay may have been unloaded during the wait, which would
    // leave the earlier reference dangling.
    if (auto* overlay = Ui())
    {
        overlay->HideAll();
    }
}

const Engine::RectTransform& ClickThroughTutorial::RectOrThrow(const Engine::Component* component, const char* what)
{
    const Engine::RectTransform* rect = component != nullptr ? OverlayPositions::RectOf(*component) : nullptr;
    if (rect == nullptr)
    {
        throw std::runtime_error(std::string("No ") + what);
    }
    return *rect;
}

void ClickThroughTutorial::InvokeClick(Engine::Button& button)
{
    button.OnClick().Raise();
}

// Takes the condition by value so that it lives in the coroutine across frames; the text behind
// what is not copied and must outlive the wait.
Engine::Task<> ClickThroughTutorial::WaitWhileBounded(std::function<bool()> condition, const char* what)
{
    auto token = CancellationToken();
    // A wait begun at 25.0 seconds gives up at the first check after 35.0.
    const double deadline = Engine::Time::RealtimeSinceStartup() + kWaitLimitSeconds;
    while (condition())
    {
        // Checked before the deadline, so a skip on a late frame ends as a cancellation and not as
        // a logged failure.
        if (token.IsCancellationRequested())
        {
            throw Engine::OperationCanceledException();
        }
        if (Engine::Time::RealtimeSinceStartup() > deadline)
        {
            throw std::runtime_error(std::string("Gave up waiting for ") + what);
        }
        co_await Engine::NextFrame();
    }
}
} // namespace Tutorials::Tutorial
