#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "Tutorials/Tutorial/Tutorials/Base/BaseTutorial.h"
#include "engine/Core/Runtime.h"
#include "engine/Math/Vector2.h"

namespace Engine
{
class Button;
class Component;
class RectTransform;
} // namespace Engine

namespace CustomTools::TutorialUI
{
class ClickableArea;
}

namespace Ui::Menu
{
enum class MenuPanelId;
}

namespace Tutorials::Tutorial
{
// The base of the tutorials made of click-through steps: a hole of the overlay's cover over one button, the
// finger tapping beside it, and, when the player taps inside the hole, the step doing what the button would do.
class ClickThroughTutorial : public BaseTutorial
{
protected:
    // How long the menu may take to scroll or to open a popup before the step counts as failed.
    static constexpr double kWaitLimitSeconds = 10.0;

    struct ClickThrough
    {
        Engine::Vector2 HoleSize;
        Engine::Vector2 FingerOffset;
        // The finger taps before the hole shows.
        bool FingerFirst = false;
        // Runs once the hole shows, before the wait (on that hole).
        std::function<void(CustomTools::TutorialUI::ClickableArea&)> BeforeWaiting;
    };

    // Shows the hole over the target and waits until it is tapped; a skip ends the wait with a cancellation.
    Engine::Task<> ClickThroughAt(const Engine::RectTransform& target, ClickThrough look);
    // Glides the menu to a panel with the overlay blocking input, and waits until it stops.
    Engine::Task<> ScrollToPanel(::Ui::Menu::MenuPanelId panelId);
    // The first object of the type in the loaded scenes; a missing target fails the step.
    template <class T> [[nodiscard]] T& FindTarget(const char* what) const
    {
        auto found = GetRuntime().FindObjectsOfType<T>();
        if (found.empty())
        {
            throw std::runtime_error(std::string("No ") + what + " in the loaded scenes");
        }
        return *found.front();
    }
    // The rectangle of a UI component that a step points at; a missing one fails the step.
    [[nodiscard]] static const Engine::RectTransform& RectOrThrow(const Engine::Component* component, const char* what);
    // Runs what a tap on the engine button runs.
    static void InvokeClick(Engine::Button& button);
    // Waits a frame at a time while the condition holds; a skip or a wait past the limit fails the step.
    Engine::Task<> WaitWhileBounded(std::function<bool()> condition, const char* what);
};
} // namespace Tutorials::Tutorial
