#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"

namespace Engine
{
class Text;
}

namespace Cheats::CheatsPopup
{
// A short note about a cheat that hides itself after a delay.
class CheatInfoPopup : public Engine::Component
{
public:
    void SetLabel(Engine::Ref<Engine::Text> label) { _label = std::move(label); }
    // Seconds of game time the note stays.
    void SetHideDelay(float seconds) { _hideDelay = seconds; }

    // Shows the message; every call starts its own timer and the first that runs out hides the note.
    void Show(const std::string& message);

private:
    Engine::Routine HideLater();

    Engine::Ref<Engine::Text> _label;
    float _hideDelay = 3.0f;
};
} // namespace Cheats::CheatsPopup
