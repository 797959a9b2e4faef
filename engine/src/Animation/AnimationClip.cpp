/*
 * Holds curves and events, and writes the values of the curves at a given time into an object
 * tree. Each curve names its target by a path below the root and by one property; SampleAnimation
 * finds the target, evaluates the curve and sets that property. Events are only stored here,
 * sorted by time, for the player to fire. Curves are applied in the order they were added, so the
 * later of two on the same property wins.
 */
#include "engine/Animation/AnimationClip.h"

#include <algorithm>
#include <sstream>

#include "engine/Animation/IAnimationAlphaTarget.h"
#include "engine/Animation/IAnimationColorTarget.h"
#include "engine/Core/GameObject.h"

namespace Engine
{
namespace
{
// Follows a path one name at a time: "Body/Arm" looks for "Body" under the root, then for "Arm"
// under that. An empty path is the root itself, and a name that is not found ends the walk with
// null.
Transform* Resolve(GameObject& root, const std::string& path)
{
    Transform* current = &root.GetTransform();
    if (path.empty())
    {
        return current;
    }
    std::stringstream parts(path);
    std::string part;
    while (current && std::getline(parts, part, '/'))
    {
        current = current->Find(part);
    }
    return current;
}

// Returns the first component that implements T, in the object's component order, or null if there
// is none.
template <class T> T* FindOn(GameObject& object)
{
    for (const auto& component : object.Components())
    {
        if (auto* match = dynamic_cast<T*>(component.get()))
        {
            return match;
        }
    }
    return nullptr;
}

void SetChannel(Color& color, AnimatedProperty property, float value)
{
    switch (property)
    {
    case AnimatedProperty::ColorR:
        color.r = value;
        break;
    case AnimatedProperty::ColorG:
        color.g = value;
        break;
    case AnimatedProperty::ColorB:
        color.b = value;
        break;
    // Takes ColorA and also Alpha, which SampleAnimation lets fall through to the colour case.
    default:
        color.a = value;
        break;
    }
}
} // namespace

float AnimationClip::Length() const
{
    // A negative _length means that no length was set. It is then worked out on each call from the
    // latest curve end or event: a curve ending at 1.5 and an event at 2 give 2.
    if (_length >= 0.0f)
    {
        return _length;
    }
    float length = 0.0f;
    for (const auto& binding : _curves)
    {
        length = std::max(length, binding.Curve.EndTime());
    }
    for (const auto& event : _events)
    {
        length = std::max(length, event.Time);
    }
    return length;
}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve)
{
    _curves.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event)
{
    // The new event goes after those with the same time, so events that share a time keep the
    // order they were added in.
    auto it = std::upper_bound(_events.begin(), _events.end(), event.Time,
                               [](float t, const AnimationEvent& e) { return t < e.Time; });
    _events.insert(it, std::move(event));
    return *this;
}

void AnimationClip::SampleAnimation(GameObject& root, float time) const
{
    for (const auto& binding : _curves)
    {
        // The path is looked up on every sample, so changes in the hierarchy are picked up.
        Transform* target = Resolve(root, binding.Path);
        // An empty curve must be skipped, because Evaluate would return 0 for it and overwrite the
        // property.
        if (!target || binding.Curve.Empty())
        {
            continue;
        }
        const float value = binding.Curve.Evaluate(time);
        GameObject& object = target->GetGameObject();
        switch (binding.Property)
        {
        case AnimatedProperty::PositionX:
        case AnimatedProperty::PositionY:
        case AnimatedProperty::PositionZ:
        {
            // A curve drives a single axis, so the current vector is read first and the other two
            // axes are written back as they were.
            Vector3 p = target->LocalPosition();
            (binding.Property == AnimatedProperty::PositionX   ? p.x
             : binding.Property == AnimatedProperty::PositionY ? p.y
                                                               : p.z) = value;
            target->SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::RotationX:
        case AnimatedProperty::RotationY:
        case AnimatedProperty::RotationZ:
        {
            Vector3 e = target->LocalEulerAngles();
            (binding.Property == AnimatedProperty::RotationX   ? e.x
             : binding.Property == AnimatedProperty::RotationY ? e.y
                                                               : e.z) = value;
            target->SetLocalEulerAngles(e);
            break;
        }
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::ScaleZ:
        {
            Vector3 s = target->LocalScale();
            (binding.Property == AnimatedProperty::ScaleX   ? s.x
             : binding.Property == AnimatedProperty::ScaleY ? s.y
                                                            : s.z) = value;
            target->SetLocalScale(s);
            break;
        }
        case AnimatedProperty::Alpha:
            // A component that takes alpha directly is preferred. Without one, the value goes into
            // the alpha channel of a colour target.
            if (auto* alpha = FindOn<IAnimationAlphaTarget>(object))
            {
                alpha->SetAnimationAlpha(value);
                break;
            }
            [[fallthrough]];
        case AnimatedProperty::ColorR:
        case AnimatedProperty::ColorG:
        case AnimatedProperty::ColorB:
        case AnimatedProperty::ColorA:
            if (auto* colorTarget = FindOn<IAnimationColorTarget>(object))
            {
                Color color = colorTarget->AnimationColor();
                SetChannel(color, binding.Property, value);
                colorTarget->SetAnimationColor(color);
            }
            break;
        case AnimatedProperty::Active:
            // Values between keys are blended, so a threshold turns them into on or off: from 0 at
            // 0 s to 1 at 1 s, the object becomes active just after 0.5 s.
            object.SetActive(value > 0.5f);
            break;
        }
    }
}
} // namespace Engine
