#pragma once

namespace Engine
{
class Collider;

// Implemented by components that want to hear when a trigger volume on their object starts or stops overlapping
// another volume (or when their volume enters or leaves another object's trigger). Checked every fixed step.
class ITriggerListener
{
public:
    virtual ~ITriggerListener() = default;
    virtual void OnTriggerEnter(Collider& other) = 0;
    virtual void OnTriggerExit(Collider& /*other*/) {}
};
} // namespace Engine
