#pragma once

#include "Core/Bullet/Bullet.h"
#include "engine/Math/Vector3.h"
#include "engine/Physics/ITriggerListener.h"

namespace Core::Bullet
{
// Flies out to the thrower's attack range and back to the thrower, hurting every opponent it touches each time.
class BoomerangBullet : public Bullet, public Engine::ITriggerListener
{
public:
    static constexpr float kReturnThreshold = 0.05f;

    void Init(ActionStage::Character& character) override;
    void SetTarget(ActionStage::IDamageable* target, ActionStage::IDamager* from, ActionStage::Damage damage) override;
    void OnHitted(ActionStage::IDamageable* damageable) override;
    void OnTriggerEnter(Engine::Collider& other) override;

protected:
    Engine::Routine DoMoveToTarget(Engine::Ref<ActionStage::IDamageable> target) override;

private:
    float _maxRange = 0.0f;
    Engine::Vector3 _startPos;
};
} // namespace Core::Bullet
