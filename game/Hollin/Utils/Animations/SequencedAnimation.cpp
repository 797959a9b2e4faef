#include "Hollin/Utils/Animations/SequencedAnimation.h"

#include "Hollin/Utils/Animations/AnimationExtensions.h"

namespace Hollin::Utils
{
void SequencedAnimation::Play()
{
    StopRoutine(_routine);
    _routine = StartRoutine(Sequence());
}

Engine::Routine SequencedAnimation::Sequence()
{
    // The list is read afresh at each clip.
    for (size_t index = 0; index < _clips.size(); ++index)
    {
        Engine::Routine play = AnimationExtensions::PlayRoutine(_animation, _clips[index]);
        co_yield play;
    }
}
} // namespace Hollin::Utils
