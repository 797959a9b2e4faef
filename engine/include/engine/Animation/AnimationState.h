#pragma once

#include <string>

#include "engine/Animation/AnimationClip.h"

namespace Engine
{
// The playback of one clip on an Animation: its time, speed and whether it plays.
class AnimationState
{
public:
    AnimationState(std::string name, AnimationClipPtr clip)
        : _name(std::move(name)), _clip(std::move(clip)), _wrapMode(_clip->WrapMode())
    {
    }

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] const AnimationClipPtr& Clip() const { return _clip; }
    [[nodiscard]] float Length() const { return _clip->Length(); }
    [[nodiscard]] float Time() const { return _time; }
    // Moves the play head; events between are skipped.
    void SetTime(float time)
    {
        _time = time;
        _fresh = true;
    }
    [[nodiscard]] float NormalizedTime() const { return Length() > 0.0f ? _time / Length() : 0.0f; }
    void SetNormalizedTime(float t) { SetTime(t * Length()); }
    [[nodiscard]] float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    [[nodiscard]] bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] AnimationWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(AnimationWrapMode mode) { _wrapMode = mode; }

private:
    friend class Animation;
    std::string _name;
    AnimationClipPtr _clip;
    AnimationWrapMode _wrapMode;
    float _time = 0.0f;
    float _speed = 1.0f;
    bool _enabled = false;
    // The next advance also fires events at exactly the current time (a play that starts at an event).
    bool _fresh = true;
};
} // namespace Engine
