#pragma once

#include "engine/Animation/Animation.h"
#include "engine/Animation/AnimationClip.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Hollin::Utils
{
// Plays one clip of an animation from its start.
class AnimationPlayer : public Engine::Component
{
public:
    void SetAnimation(Engine::Ref<Engine::Animation> animation) { _animation = std::move(animation); }
    // Rewinds the clip's state, samples once, then plays it (a clip that was playing starts over).
    void Play(const Engine::AnimationClipPtr& clip);

private:
    Engine::Ref<Engine::Animation> _animation;
};
} // namespace Hollin::Utils
