/*
 * Advances the registered animations, then the registered skeletons, once per phase. Components
 * add themselves in OnEnable and remove themselves in OnDisable. Each walk runs over a copy of its
 * list, and the notes Remove leaves in the Walk state tell it which pointers in that copy no
 * longer lead to a live object.
 */
#include "AnimationSystem.h"

#include <algorithm>

#include "engine/Animation/Animation.h"
#include "engine/Animation/SkeletonAnimator.h"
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

template <class T> bool AnimationSystem::Walk<T>::Died(const T* member) const
{
    // Being removed is not enough to count as dead. A member that was disabled but still lives
    // goes on to the IsActiveAndEnabled test, and runs if it was enabled again.
    for (const auto& [removed, owner] : Removed)
    {
        if (removed == member)
        {
            auto alive = owner.lock();
            if (!alive || !alive->IsAlive())
            {
                return true;
            }
        }
    }
    return false;
}

template <class T> void AnimationSystem::Walk<T>::NoteRemoved(const T& member)
{
    // Outside a walk there is no copy that could hold an old pointer, so nothing is noted.
    if (Depth > 0)
    {
        Removed.emplace_back(&member, member.weak_from_this());
    }
}

void AnimationSystem::Add(Animation& animation)
{
    // Adding a member twice has no effect, so it is not advanced twice in a phase.
    if (std::find(_animations.begin(), _animations.end(), &animation) == _animations.end())
    {
        _animations.push_back(&animation);
    }
}

void AnimationSystem::Remove(Animation& animation)
{
    _animations.erase(std::remove(_animations.begin(), _animations.end(), &animation), _animations.end());
    _animationWalk.NoteRemoved(animation);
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
    _skeletonWalk.NoteRemoved(skeleton);
}

void AnimationSystem::OnPhase()
{
    const float dt = Time::DeltaTime();
    // Members are destroyed only after they are removed, so one not removed during the walk is alive: the walk
    // needs no handle per member.
    auto walk = [](auto& state, const auto& list, auto&& advance)
    {
        // A copy, because handlers can call Add and Remove, which would invalidate iterators into
        // the real list.
        const auto members = list;
        // Clears notes left behind if an earlier walk was ended by an exception.
        if (state.Depth == 0)
        {
            state.Removed.clear();
        }
        // Counts nested walks, and counts back down in the destructor even when a handler throws.
        struct Depth
        {
            explicit Depth(int& depth) : Value(depth) { ++Value; }
            Depth(const Depth&) = delete;
            Depth& operator=(const Depth&) = delete;
            ~Depth() { --Value; }
            int& Value;
        } depth(state.Depth);
        for (auto* member : members)
        {
            if (!state.Removed.empty() && state.Died(member))
            {
                continue;
            }
            advance(*member);
        }
        // A depth of 1 is the outermost walk. A nested one must keep the notes, as the outer walk
        // still needs them.
        if (state.Depth == 1)
        {
            state.Removed.clear();
        }
    };
    walk(_animationWalk, _animations,
         [dt](Animation& animation)
         {
             if (animation.IsActiveAndEnabled())
             {
                 animation.Advance(dt);
             }
         });
    // The skeleton list is copied only now, so a skeleton enabled by an animation event above is
    // still advanced in this phase.
    walk(_skeletonWalk, _skeletons,
         [dt](SkeletonAnimator& skeleton)
         {
             if (skeleton.IsActiveAndEnabled() && !skeleton.ManualUpdate())
             {
                 skeleton.Update(dt);
             }
         });
}
} // namespace Engine
