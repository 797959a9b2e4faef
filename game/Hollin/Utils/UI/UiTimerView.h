#pragma once

#include <functional>

#include "Hollin/Utils/Coroutines/TimerFormat.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Text.h"

namespace Hollin::Utils
{
// A countdown text. On an inactive object StartTimer does nothing, so its completion never comes.
class UiTimerView : public Engine::Component
{
public:
    using Callback = std::function<void()>;

    void SetLabel(Engine::Ref<Engine::Text> label) { _label = std::move(label); }
    void SetFormat(TimerFormat format) { _format = format; }

    // Counts down seconds (at least 0.5) through GLYTimer, replacing a running countdown.
    void StartTimer(float seconds, Callback completed);

private:
    Engine::Ref<Engine::Text> _label;
    TimerFormat _format = TimerFormat::Minutes_Seconds;
    Engine::RoutineHandle _coroutine;
};
} // namespace Hollin::Utils
