/*
 * Plays an opening clip and lets other tasks wait for its end through one flag, polled once per
 * frame.
 */
#include "Hollin/Utils/Animations/ObjectWithAnimation.h"

#include "Hollin/Utils/Animations/AnimationExtensions.h"
#include "engine/Async/Awaiters.h"
#include "engine/Core/Runtime.h"

namespace Hollin::Utils
{
Engine::Task<> ObjectWithAnimation::ShowOpening()
{
    // Raised before the await, so waiters polling during the play see it.
    _isOpening = true;
    try
    {
        Engine::Task<> play = AnimationExtensions::PlayAsync(_animation, _clip);
        co_await play;
    }
    catch (...)
    {
        _isOpening = false;
        throw;
    }
    _isOpening = false;
}

Engine::Task<> ObjectWithAnimation::WaitForAnimationCompleted()
{
    while (_isOpening && Engine::Runtime::Current() != nullptr)
    {
        co_await Engine::NextFrame();
    }
}
} // namespace Hollin::Utils
