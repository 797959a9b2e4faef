#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/ActionStage/Health/Damage.h"
#include "Core/Configs/CharacterSkin.h"
#include "Core/GamePauser/IGamePauser.h"
#include "engine/Animation/AnimationName.h"
#include "engine/Animation/SkeletonAnimator.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"
#include "engine/Events/EventView.h"
#include "engine/Events/Subscription.h"
#include "engine/Routines/Routine.h"

namespace Core::ActionStage
{
class Character;
class IDamager;

// Plays a unit's skeleton: entrance, walk, idle, hit reactions, death and the attack whose "Attack" event lands
// the blow. It steps the skeleton itself so the pose holds while the level is paused.
class Character2DAnimations : public Engine::DI::Injectable<Character2DAnimations>
{
public:
    static inline const Engine::AnimationName kSpawn{"Show"};
    static inline const Engine::AnimationName kWalk{"Walk"};
    static inline const Engine::AnimationName kIdle{"Idle"};
    static inline const Engine::AnimationName kHit{"Hit"};
    static inline const Engine::AnimationName kDeath{"Death"};
    static inline const Engine::AnimationName kAttackEventName{"Attack"};

    void Construct(std::shared_ptr<GamePauser::IGamePauser> gamePauser) { _gamePauser = std::move(gamePauser); }
    void SetSkeletonAnimation(Engine::Ref<Engine::SkeletonAnimator> skeleton)
    {
        _skeletonAnimation = std::move(skeleton);
    }
    void SetIgnoreHitAnimationWhenAttacking(bool ignore) { _ignoreHitAnimationWhenAttacking = ignore; }

    // Picks a random skeleton variant of the skin and starts it on "Show" then "Walk".
    void Initialize(Character& character, const Configs::CharacterSkin& skin);
    // The first name loops only when alone; the rest are queued, the last one looping.
    void SetAnimationState(std::vector<Engine::AnimationName> names);
    void PlayWalk() { SetAnimationState({kWalk}); }
    // Straight onto the track: no AnimationStateChanged, the last state is kept.
    void PlayDeath();
    // Plays the attack and calls onTriggered at its "Attack" event, unless a new state interrupts it first.
    Engine::Routine ShowAttack(std::function<void()> onTriggered);
    void DisableAnimationChange() { _isDisabled = true; }
    void EnableAndApplyLastState();

    [[nodiscard]] const Engine::AnimationName& Attack() const { return _attack; }
    [[nodiscard]] const std::vector<Engine::AnimationName>& LastAnimState() const { return _lastAnimState; }
    [[nodiscard]] Engine::EventView<Engine::AnimationName> EventTriggered() { return _eventTriggered; }
    [[nodiscard]] Engine::EventView<> AnimationStateChanged() { return _animationStateChanged; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnDamageTaken(IDamager* damager, const Damage& damage);
    void Unsubscribe();

    Engine::AnimationName _attack{"Attack"};
    Engine::Event<Engine::AnimationName> _eventTriggered;
    Engine::Event<> _animationStateChanged;
    Engine::Ref<Engine::SkeletonAnimator> _skeletonAnimation;
    bool _ignoreHitAnimationWhenAttacking = false;
    std::shared_ptr<GamePauser::IGamePauser> _gamePauser;
    Engine::Ref<Character> _character;
    bool _isDisabled = false;
    std::vector<Engine::AnimationName> _lastAnimState{kWalk};
    Engine::Subscription _skeletonEventSubscription;
    Engine::Subscription _damageSubscription;
};
} // namespace Core::ActionStage
