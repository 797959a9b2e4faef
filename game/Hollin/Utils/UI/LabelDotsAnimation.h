#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Text.h"

namespace Hollin::Utils
{
// Animated dots after a message. The label always holds dotsCount + 1 dots, the hidden ones transparent, so the
// text keeps its width. Disabling stops the animation; only SetMessage (or the start) runs it again.
class LabelDotsAnimation : public Engine::Component
{
public:
    static constexpr std::string_view HTMLStart = "<color=#00000000>";
    static constexpr std::string_view HTMLEnd = "</color>";
    static constexpr std::string_view Symbol = ".";

    void SetLabel(Engine::Ref<Engine::Text> label) { _label = std::move(label); }
    void SetDotsCount(int dotsCount) { _dotsCount = dotsCount; }
    void SetDelay(float delay) { _delay = delay; }

    // Stores the message and restarts the animation.
    void SetMessage(std::string message);

protected:
    void Start() override;

private:
    void Restart();
    Engine::Routine Animate();

    Engine::Ref<Engine::Text> _label;
    std::string _message;
    int _dotsCount = 3;
    float _delay = 0.4f;
    Engine::RoutineHandle _routine;
};
} // namespace Hollin::Utils
