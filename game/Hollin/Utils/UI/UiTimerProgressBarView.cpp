/*
 * Runs a countdown as a routine that updates the image fill once a frame and then calls the
 * completion.
 */
#include "Hollin/Utils/UI/UiTimerProgressBarView.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/Routines/Wait.h"

namespace Hollin::Utils
{
void UiTimerProgressBarView::StartTimer(float totalSeconds, float currentLeft, Callback completed)
{
    if (!GetGameObject().ActiveInHierarchy())
    {
        return;
    }
    // Ends a running countdown first, since both would write _timePassed and the fill.
    StopRoutine(_coroutine);
    float total = totalSeconds < 0.5f ? 0.5f : totalSeconds;
    _coroutine = StartRoutine(Countdown(total, currentLeft, std::move(completed)));
}

Engine::Routine UiTimerProgressBarView::Countdown(float total, float currentLeft, Callback completed)
{
    // With total 10 and 4 left this starts at 6, near progress 0.6 and a fill of 0.4 in a 0 to 1
    // range. With nothing left the loop is skipped.
    _timePassed = total - currentLeft;
    while (_timePassed < total)
    {
        _timePassed += Engine::Time::DeltaTime();
        SetFill(_timePassed / total);
        co_yield Engine::Wait::Frame{};
    }
    // The last step may overshoot the total, so the fill is set to exactly Min.
    SetFill(1.0f);
    if (completed)
    {
        completed();
    }
}

void UiTimerProgressBarView::SetFill(float progress)
{
    // Not clamped here: the image clamps the fill to [0, 1].
    _image->SetFillAmount(_pbRange.Min() + (1.0f - progress) * (_pbRange.Max() - _pbRange.Min()));
}
} // namespace Hollin::Utils
