#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Engine
{
class Animation;
class Object;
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
    // Events may enable, disable or destroy members while a phase walks a snapshot of them: one enabled later
    // waits for the next frame, one disabled when its turn comes is skipped, and one removed during the walk is
    // remembered with a weak handle so that it is only touched while it still lives.
    template <class T> struct Walk
    {
        std::vector<std::pair<const T*, std::weak_ptr<const Object>>> Removed;
        int Depth = 0;

        [[nodiscard]] bool Died(const T* member) const;
        void NoteRemoved(const T& member);
    };

    std::vector<Animation*> _animations;
    std::vector<SkeletonAnimator*> _skeletons;
    Walk<Animation> _animationWalk;
    Walk<SkeletonAnimator> _skeletonWalk;
};
} // namespace Engine
