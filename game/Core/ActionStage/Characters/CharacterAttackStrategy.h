/*
 * Base for the ways a unit attacks: it stores the owning unit and a copy of its skin, and leaves
 * the blow itself to Attack.
 */
#pragma once

#include "Core/ActionStage/Health/Damage.h"
#include "Core/ActionStage/Health/IDamageable.h"
#include "Core/Configs/CharacterSkin.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Core::ActionStage
{
class Character;

// How a unit lands its blow.
class CharacterAttackStrategy : public Engine::Component
{
public:
    void SetCharacter(Engine::Ref<Character> character) { _character = std::move(character); }
    void InitSkin(const Configs::CharacterSkin& skin) { _skin = skin; }
    [[nodiscard]] const Configs::CharacterSkin& Skin() const { return _skin; }

    virtual void Attack(IDamageable& target, const Damage& damage) = 0;

protected:
    // Must be set before Attack, as the implementations dereference it unchecked.
    Engine::Ref<Character> _character;

private:
    Configs::CharacterSkin _skin;
};
} // namespace Core::ActionStage
