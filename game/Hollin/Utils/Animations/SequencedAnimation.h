#pragma once

#include <vector>

#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Routines/Routine.h"
#include "engine/Routines/RoutineHandle.h"

namespace Hollin::Utils
{
// Plays a list of clips one after the other; a new Play replaces the running sequence.
class SequencedAnimation : public Engine::Component
{
public:
    void SetAnimation(Engine::Ref<Engine::Animation> animation) { _animation = std::move(animation); }
    void SetClips(std::vector<Engine::AnimationClipPtr> clips) { _clips = std::move(clips); }

    void Play();

private:
    Engine::Routine Sequence();

    Engine::Ref<Engine::Animation> _animation;
    std::vector<Engine::AnimationClipPtr> _clips;
    Engine::RoutineHandle _routine;
};
} // namespace Hollin::Utils
