#pragma once

#include <initializer_list>
#include <vector>

namespace Engine
{
// One key of a curve: a value at a time.
struct Keyframe
{
    float Time = 0.0f;
    float Value = 0.0f;
};

// Values between keys by straight lines; before the first key the first value, after the last the last.
// Keys are kept sorted by time.
class AnimationCurve
{
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    void AddKey(float time, float value);
    [[nodiscard]] const std::vector<Keyframe>& Keys() const { return _keys; }
    [[nodiscard]] bool Empty() const { return _keys.empty(); }
    [[nodiscard]] float Evaluate(float time) const;
    [[nodiscard]] float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().Time; }

private:
    std::vector<Keyframe> _keys;
};
} // namespace Engine
