#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Vector3.h"

namespace Hollin::Utils
{
// Keeps its object at a fixed offset from a target, after every regular update of the frame.
class TransformPositionFollower : public Engine::Component
{
public:
    void SetTarget(Engine::Ref<Engine::Transform> target) { _target = std::move(target); }
    void SetOffset(const Engine::Vector3& offset) { _offset = offset; }

protected:
    // A missing or destroyed target is the engine's logged error, every frame.
    void LateUpdate() override;

private:
    Engine::Ref<Engine::Transform> _target;
    Engine::Vector3 _offset;
};
} // namespace Hollin::Utils
