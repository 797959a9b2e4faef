#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Animation/AnimatedProperty.h"
#include "engine/Animation/AnimationCurve.h"
#include "engine/Animation/AnimationEvent.h"
#include "engine/Animation/AnimationWrapMode.h"

namespace Engine
{
class GameObject;

// One curve of a clip: the property it drives on the object at Path ("" the animated object itself, else child
// names joined by '/').
struct AnimationCurveBinding
{
    std::string Path;
    AnimatedProperty Property = AnimatedProperty::PositionX;
    AnimationCurve Curve;
};

// A named keyframed animation: curves over object properties, events at times, a length and a wrap mode.
class AnimationClip
{
public:
    explicit AnimationClip(std::string name) : _name(std::move(name)) {}

    [[nodiscard]] const std::string& Name() const { return _name; }
    // The explicit length, or else the last key or event time.
    [[nodiscard]] float Length() const;
    void SetLength(float seconds) { _length = seconds; }
    [[nodiscard]] AnimationWrapMode WrapMode() const { return _wrapMode; }
    void SetWrapMode(AnimationWrapMode mode) { _wrapMode = mode; }

    AnimationClip& AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& AddCurve(AnimatedProperty property, AnimationCurve curve) { return AddCurve("", property, curve); }
    AnimationClip& AddEvent(AnimationEvent event);
    [[nodiscard]] const std::vector<AnimationCurveBinding>& Curves() const { return _curves; }
    // Events in time order.
    [[nodiscard]] const std::vector<AnimationEvent>& Events() const { return _events; }

    // Applies the pose at a time to the object and its children.
    void SampleAnimation(GameObject& root, float time) const;

private:
    std::string _name;
    float _length = -1.0f;
    AnimationWrapMode _wrapMode = AnimationWrapMode::Once;
    std::vector<AnimationCurveBinding> _curves;
    std::vector<AnimationEvent> _events;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;
} // namespace Engine
