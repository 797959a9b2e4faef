#pragma once

#include "Core/Bullet/Bullet.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/ITriggerListener.h"

namespace Core::Bullet
{
// A straight shot toward the target's first position up to its range, hurting every opponent it passes through.
class PiercingBullet : public Bullet, public Engine::ITriggerListener
{
public:
    void SetMaxRange(float range) { _maxRange = range; }

    void SetTarget(ActionStage::IDamageable* target, ActionStage::IDamager* from, ActionStage::Damage damage) override;
    void OnHitted(ActionStage::IDamageable* damageable) override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    Engine::Routine DoMoveToTarget(Engine::Ref<ActionStage::IDamageable> target) override;

private:
    float _maxRange = 10.0f;
    Engine::Vector3 _startPos;
};
} // namespace Core::Bullet
