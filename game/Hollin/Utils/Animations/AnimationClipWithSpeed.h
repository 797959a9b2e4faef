#pragma once

#include "engine/Animation/AnimationClip.h"

namespace Hollin::Utils
{
// A clip with the speed it is played at.
class AnimationClipWithSpeed
{
public:
    AnimationClipWithSpeed() = default;
    AnimationClipWithSpeed(Engine::AnimationClipPtr clip, float speed) : _clip(std::move(clip)), _speed(speed) {}

    [[nodiscard]] const Engine::AnimationClipPtr& Clip() const { return _clip; }
    [[nodiscard]] float Speed() const { return _speed; }

private:
    Engine::AnimationClipPtr _clip;
    float _speed = 1.0f;
};
} // namespace Hollin::Utils
