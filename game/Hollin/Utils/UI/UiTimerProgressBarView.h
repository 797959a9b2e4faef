#pragma once

#include <functional>

#include "Hollin/Utils/MinMax/MinMax.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"
#include "engine/Ui/Image.h"

namespace Hollin::Utils
{
// A fill that drains from the range's Max toward its Min as a countdown runs. On an inactive object StartTimer
// does nothing, so its completion never comes.
class UiTimerProgressBarView : public Engine::Component
{
public:
    using Callback = std::function<void()>;

    void SetImage(Engine::Ref<Engine::Image> image) { _image = std::move(image); }
    void SetRange(const MinMax<float>& range) { _pbRange = range; }
    [[nodiscard]] float TimePassed() const { return _timePassed; }

    // A countdown of totalSeconds (at least 0.5) of which currentLeft remain.
    void StartTimer(float totalSeconds, float currentLeft, Callback completed);

private:
    Engine::Routine Countdown(float total, float currentLeft, Callback completed);
    void SetFill(float progress);

    Engine::Ref<Engine::Image> _image;
    MinMax<float> _pbRange{0.0f, 1.0f};
    Engine::RoutineHandle _coroutine;
    float _timePassed = 0.0f;
};
} // namespace Hollin::Utils
