#pragma once

#include <vector>

namespace Engine
{
class Animation;
class SkeletonAnimator;

// The running runtime's enabled animations and skeletons, advanced by the scaled frame time in the animation
// phase, in the order they were enabled.
class AnimationSystem
{
public:
    static AnimationSystem& Get();
    static AnimationSystem* Find();

    void Add(Animation& animation);
    void Remove(Animation& animation);
    void Add(SkeletonAnimator& skeleton);
    void Remove(SkeletonAnimator& skeleton);
    void OnPhase();

private:
    std::vector<Animation*> _animations;
    std::vector<SkeletonAnimator*> _skeletons;
};
} // namespace Engine
