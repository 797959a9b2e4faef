/*
 * Replaces the base bar's empty damage hook with playing the configured clip, if an animation is
 * set.
 */
#include "Core/ActionStage/Bars/HealthBarWithAnimation.h"

namespace Core::ActionStage
{
void HealthBarWithAnimation::OnDamageTaken(float /*damage*/)
{
    if (Engine::Animation* animation = _animation.Get())
    {
        animation->Play(_clipDamage);
    }
}
} // namespace Core::ActionStage
