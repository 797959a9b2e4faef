/*
 * Starts the label's countdown on an active object, raising short times to half a second and
 * stopping the previous routine before its handle is overwritten.
 */
#include "Hollin/Utils/UI/UiTimerView.h"

#include "Hollin/Utils/Coroutines/CoroutinePresets.h"
#include "engine/Core/GameObject.h"

namespace Hollin::Utils
{
void UiTimerView::StartTimer(float seconds, Callback completed)
{
    if (!GetGameObject().ActiveInHierarchy())
    {
        return;
    }
    StopRoutine(_coroutine);
    float shown = seconds < 0.5f ? 0.5f : seconds;
    _coroutine = StartRoutine(CoroutinePresets::GLYTimer<Engine::Text>(_label, shown, _format, std::move(completed)));
}
} // namespace Hollin::Utils
