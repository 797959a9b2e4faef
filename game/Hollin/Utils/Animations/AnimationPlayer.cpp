/*
 * Restarts a clip by name on the held animation, which SetAnimation must supply before Play.
 */
#include "Hollin/Utils/Animations/AnimationPlayer.h"

namespace Hollin::Utils
{
void AnimationPlayer::Play(const Engine::AnimationClipPtr& clip)
{
    _animation->Rewind(clip->Name());
    _animation->Sample();
    _animation->Play(clip->Name());
}
} // namespace Hollin::Utils
