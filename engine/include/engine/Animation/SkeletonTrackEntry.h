#pragma once

#include <string>

#include "engine/Animation/SkeletonData.h"

namespace Engine
{
// An animation set or queued on a skeleton's track.
struct SkeletonTrackEntry
{
    const SkeletonAnimationData* Animation = nullptr;
    bool Loop = false;
    // Seconds into the animation (wrapped while looping, held at the end otherwise).
    float TrackTime = 0.0f;
    float TimeScale = 1.0f;

    [[nodiscard]] const AnimationName& Name() const { return Animation->Name; }
    [[nodiscard]] float Duration() const { return Animation->Duration; }
    [[nodiscard]] bool IsComplete() const { return !Loop && TrackTime >= Duration(); }

private:
    friend class SkeletonAnimator;
    bool _fresh = true;
    bool _completed = false;
};
} // namespace Engine
