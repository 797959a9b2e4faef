/*
 * Raises Triggered, directly or from a clip event whose function name matches, and reports whether
 * the event was taken.
 */
#include "Hollin/Utils/Animations/AnimationEventHandler.h"

namespace Hollin::Utils
{
void AnimationEventHandler::Trigger()
{
    if (Triggered.HasSubscribers())
    {
        Triggered.Raise();
    }
}

bool AnimationEventHandler::ReceiveAnimationEvent(const Engine::AnimationEvent& event)
{
    if (event.FunctionName != kTriggerFunction)
    {
        return false;
    }
    Trigger();
    // True even when Triggered has no subscribers.
    return true;
}
} // namespace Hollin::Utils
