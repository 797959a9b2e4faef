/*
 * Stores keys sorted by time and blends linearly between them, holding the first and last values
 * outside their range.
 */
#include "engine/Animation/AnimationCurve.h"

#include <algorithm>

namespace Engine
{
AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
{
    for (const auto& key : keys)
    {
        AddKey(key.Time, key.Value);
    }
}

void AnimationCurve::AddKey(float time, float value)
{
    // A key at a time already present goes after the existing one, which makes a jump in value
    // there.
    auto it =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    _keys.insert(it, Keyframe{time, value});
}

float AnimationCurve::Evaluate(float time) const
{
    if (_keys.empty())
    {
        return 0.0f;
    }
    if (time <= _keys.front().Time)
    {
        return _keys.front().Value;
    }
    if (time >= _keys.back().Time)
    {
        return _keys.back().Value;
    }
    // The time is now strictly between the first and last keys, so both neighbours exist. For keys
    // (0, 0) and (2, 10), time 0.5 gives k = 0.25 and the value 2.5.
    auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    auto prev = next - 1;
    const float span = next->Time - prev->Time;
    if (span <= 0.0f)
    {
        return next->Value;
    }
    const float k = (time - prev->Time) / span;
    return prev->Value + (next->Value - prev->Value) * k;
}
} // namespace Engine
