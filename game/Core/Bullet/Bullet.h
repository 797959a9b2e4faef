#pragma once

#include <memory>

#include "Core/ActionStage/Health/Damage.h"
#include "Core/ActionStage/Health/IDamageable.h"
#include "Core/ActionStage/Health/IDamager.h"
#include "Core/ActionStage/IFightAudio.h"
#include "Core/GamePauser/IGamePauser.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/EventView.h"
#include "engine/Routines/Routine.h"
#include "engine/Scenes/ObjectTemplate.h"

namespace Core::ActionStage
{
class Character;
}

namespace Core::Bullet
{
// A homing shot: follows its target at its own height and hits it on arrival. The base of the other kinds.
class Bullet : public Engine::DI::Injectable<Bullet>
{
public:
    static constexpr float kHitThreshold = 0.1f;

    void Construct(std::shared_ptr<ActionStage::IFightAudio> audio, std::shared_ptr<GamePauser::IGamePauser> gamePauser)
    {
        _audioService = std::move(audio);
        _gamePauser = std::move(gamePauser);
    }
    void SetSpeed(float speed) { _speed = speed; }
    void SetSounds(Engine::AudioClipPtr hit, Engine::AudioClipPtr spawn)
    {
        _hitSound = std::move(hit);
        _spawnSound = std::move(spawn);
    }
    void SetVfxDestroy(std::shared_ptr<const Engine::ObjectTemplate> vfx) { _vfxDestroy = std::move(vfx); }

    // Takes the splash of the firing unit.
    virtual void Init(ActionStage::Character& character);
    // The damager's team is kept, so the shot still tells friend from foe after its thrower died.
    virtual void SetTarget(ActionStage::IDamageable* target, ActionStage::IDamager* from, ActionStage::Damage damage);
    virtual void OnHitted(ActionStage::IDamageable* damageable);
    virtual void TryPlayHitSound();

    [[nodiscard]] Engine::EventView<> BeforeHitted() { return _beforeHitted; }
    [[nodiscard]] const ActionStage::Damage& GetDamage() const { return _damage; }
    [[nodiscard]] ActionStage::IDamager* Damager() const { return _damager.Get(); }

protected:
    virtual Engine::Routine DoMoveToTarget(Engine::Ref<ActionStage::IDamageable> target);
    // BeforeHitted, then with a splash every opposing damageable within its radius takes the damage.
    void TriggerBeforeHit();
    void DestroyMe();
    // Hits a damageable of the other side than the damager's.
    void HitIfOpponent(ActionStage::IDamageable& damageable);
    [[nodiscard]] bool IsPaused() const { return _gamePauser != nullptr && _gamePauser->IsPaused(); }
    [[nodiscard]] float Speed() const { return _speed; }

private:
    Engine::Event<> _beforeHitted;
    float _speed = 1.0f;
    Engine::AudioClipPtr _hitSound;
    Engine::AudioClipPtr _spawnSound;
    std::shared_ptr<const Engine::ObjectTemplate> _vfxDestroy;
    std::shared_ptr<ActionStage::IFightAudio> _audioService;
    std::shared_ptr<GamePauser::IGamePauser> _gamePauser;
    ActionStage::Damage _damage{0.0f};
    Engine::Ref<ActionStage::IDamager> _damager;
    ActionStage::Team _damagerTeam = ActionStage::Team::Allies;
    bool _isAoe = false;
    float _aoeRange = 0.0f;
    bool _destroyed = false;
};
} // namespace Core::Bullet
