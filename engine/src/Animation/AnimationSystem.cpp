#include "AnimationSystem.h"

#include <algorithm>

#include "engine/Animation/Animation.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Time.h"
#include "engine/Input/RuntimeLocal.h"

namespace Engine
{
using AnimationSystemLocal = RuntimeLocal<AnimationSystem, FramePhase::Animation>;

AnimationSystem& AnimationSystem::Get()
{
    return AnimationSystemLocal::Get();
}

AnimationSystem* AnimationSystem::Find()
{
    return AnimationSystemLocal::Find();
}

void AnimationSystem::Add(Animation& animation)
{
    if (std::find(_animations.begin(), _animations.end(), &animation) == _animations.end())
    {
        _animations.push_back(&animation);
    }
}

void AnimationSystem::Remove(Animation& animation)
{
    _animations.erase(std::remove(_animations.begin(), _animations.end(), &animation), _animations.end());
}

void AnimationSystem::Add(SkeletonAnimator& skeleton)
{
    if (std::find(_skeletons.begin(), _skeletons.end(), &skeleton) == _skeletons.end())
    {
        _skeletons.push_back(&skeleton);
    }
}

void AnimationSystem::Remove(SkeletonAnimator& skeleton)
{
    _skeletons.erase(std::remove(_skeletons.begin(), _skeletons.end(), &skeleton), _skeletons.end());
}

void AnimationSystem::OnPhase()
{
    const float dt = Time::DeltaTime();
    // Events may enable, disable or destroy animations: walk snapshots of weak handles.
    std::vector<Ref<Animation>> animations(_animations.begin(), _animations.end());
    for (const auto& ref : animations)
    {
        if (Animation* animation = ref.Get(); animation && animation->IsActiveAndEnabled())
        {
            animation->Advance(dt);
        }
    }
    std::vector<Ref<SkeletonAnimator>> skeletons(_skeletons.begin(), _skeletons.end());
    for (const auto& ref : skeletons)
    {
        if (SkeletonAnimator* skeleton = ref.Get();
            skeleton && skeleton->IsActiveAndEnabled() && !skeleton->ManualUpdate())
        {
            skeleton->Update(dt);
        }
    }
}
} // namespace Engine
