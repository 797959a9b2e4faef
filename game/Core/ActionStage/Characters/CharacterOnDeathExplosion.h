#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Core::ActionStage
{
class Character;

// On its unit's death, hits every opposing unit within the radius (towers are spared).
class CharacterOnDeathExplosion : public Engine::Component
{
public:
    void Setup(Engine::Ref<Character> character, float damage, float radius);

private:
    void Explode();

    Engine::Ref<Character> _character;
    float _damage = 0.0f;
    float _radius = 0.0f;
    Engine::Subscription _diedSubscription;
};
} // namespace Core::ActionStage
