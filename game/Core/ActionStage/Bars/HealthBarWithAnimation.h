#pragma once

#include <string>

#include "Core/ActionStage/Bars/HealthBar.h"
#include "engine/Animation/Animation.h"
#include "engine/Core/Ref.h"

namespace Core::ActionStage
{
// A health bar that also plays a damage clip on every hit.
class HealthBarWithAnimation : public HealthBar
{
public:
    void SetAnimation(Engine::Ref<Engine::Animation> animation) { _animation = std::move(animation); }
    void SetClipDamage(std::string clipName) { _clipDamage = std::move(clipName); }

protected:
    void OnDamageTaken(float damage) override;

private:
    Engine::Ref<Engine::Animation> _animation;
    std::string _clipDamage;
};
} // namespace Core::ActionStage
