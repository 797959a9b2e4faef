#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/AnimationName.h"

namespace Engine
{
// A named moment of a skeletal animation (such as "Attack", when a blow lands).
struct SkeletonEvent
{
    float Time = 0.0f;
    AnimationName Name;
    std::string StringValue;
    int IntValue = 0;
    float FloatValue = 0.0f;
};

// One animation of a skeleton: a name, a duration and its events.
struct SkeletonAnimationData
{
    AnimationName Name;
    float Duration = 0.0f;
    std::vector<SkeletonEvent> Events;
};

// What a skeletal figure can do: its animations and skins. The stand-in for a skeleton data asset; the figure
// itself is drawn procedurally from Name and the skin.
struct SkeletonData
{
    std::string Name;
    std::vector<SkeletonAnimationData> Animations;
    std::vector<std::string> Skins{"default"};

    [[nodiscard]] const SkeletonAnimationData* FindAnimation(AnimationName name) const
    {
        for (const auto& animation : Animations)
        {
            if (animation.Name == name)
            {
                return &animation;
            }
        }
        return nullptr;
    }
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;
} // namespace Engine
