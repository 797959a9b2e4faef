#pragma once

#include "engine/Animation/AnimationEvent.h"

namespace Engine
{
// Implemented by components that handle animation events of clips played on their object. Return true when the
// event's function name is one of yours.
class IAnimationEventReceiver
{
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};
} // namespace Engine
