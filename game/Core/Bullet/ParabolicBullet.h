#pragma once

#include "Core/Bullet/Bullet.h"
#include "engine/Math/Vector3.h"

namespace Core::Bullet
{
// An arc that lands on its target after 1/speed seconds whatever the distance; its splash includes the target.
class ParabolicBullet : public Bullet
{
public:
    void SetArc(float height, Engine::Vector3 direction)
    {
        _height = height;
        _parabolicDirection = direction;
    }

protected:
    Engine::Routine DoMoveToTarget(Engine::Ref<ActionStage::IDamageable> target) override;

private:
    float _height = 2.0f;
    Engine::Vector3 _parabolicDirection{0.0f, 1.0f, 0.0f};
};
} // namespace Core::Bullet
