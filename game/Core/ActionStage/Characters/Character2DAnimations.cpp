/*
 * Drives a unit's skeleton and times its attacks. State changes go through SetAnimationState,
 * which records the names, raises _animationStateChanged and then queues the clips; PlayDeath
 * bypasses this. Skeleton events are forwarded to _eventTriggered, where ShowAttack waits for the
 * blow, and a state change during that wait cancels it. Initialize must run first, because it
 * subscribes to the unit's damage and to the skeleton's events.
 */
#include "Core/ActionStage/Characters/Character2DAnimations.h"

#include "Core/ActionStage/Characters/Character.h"
#include "Hollin/Utils/Array/ListExtensions.h"
#include "engine/Core/Time.h"
#include "engine/Routines/Wait.h"

namespace Core::ActionStage
{
void Character2DAnimations::Initialize(Character& character, const Configs::CharacterSkin& skin)
{
    // Drops earlier subscriptions, so initialising again does not leave the handlers of a previous
    // unit attached.
    Unsubscribe();
    _character = character;
    // Asset and attack name are taken from the same variant, so the name matches the skeleton in
    // use.
    const Configs::CharacterSkeletonAssetData variant = Hollin::Utils::ListExtensions::GetRandomElement(skin.Assets);
    _attack = variant.AttackName;
    Engine::SkeletonAnimator& skeleton = *_skeletonAnimation;
    skeleton.SetSkeletonData(variant.Asset);
    _damageSubscription = character.DamageTaken().Subscribe(this, [this](IDamager* damager, const Damage& damage)
                                                            { OnDamageTaken(damager, damage); });
    _skeletonEventSubscription = skeleton.EventFired.Subscribe(this, [this](const Engine::SkeletonEvent& event)
                                                               { _eventTriggered.Raise(event.Name); });
    skeleton.SetManualUpdate(true);
    SetAnimationState({kSpawn, kWalk});
}

void Character2DAnimations::Unsubscribe()
{
    _damageSubscription.Reset();
    _skeletonEventSubscription.Reset();
}

void Character2DAnimations::OnDestroy()
{
    Unsubscribe();
}

void Character2DAnimations::SetAnimationState(std::vector<Engine::AnimationName> names)
{
    _lastAnimState = std::move(names);
    // Raised even when the new names equal the old ones, so any call cancels a waiting attack.
    _animationStateChanged.Raise();
    Engine::SkeletonAnimator* skeleton = _skeletonAnimation.Get();
    if (skeleton == nullptr || _lastAnimState.empty())
    {
        return;
    }
    // For {Show, Walk}, Show plays once and Walk is queued looping; for {Walk} alone, Walk loops
    // at once.
    skeleton->SetAnimation(Engine::SkeletonAnimator::kTrack, _lastAnimState.front(), _lastAnimState.size() == 1);
    for (size_t i = 1; i < _lastAnimState.size(); ++i)
    {
        skeleton->AddAnimation(Engine::SkeletonAnimator::kTrack, _lastAnimState[i], i + 1 == _lastAnimState.size());
    }
}

void Character2DAnimations::PlayDeath()
{
    if (Engine::SkeletonAnimator* skeleton = _skeletonAnimation.Get())
    {
        skeleton->SetAnimation(Engine::SkeletonAnimator::kTrack, kDeath, false);
    }
}

void Character2DAnimations::EnableAndApplyLastState()
{
    _isDisabled = false;
    // The list is passed by value, so the copy is made before the member is overwritten.
    SetAnimationState(_lastAnimState);
}

Engine::Routine Character2DAnimations::ShowAttack(std::function<void()> onTriggered)
{
    // Has to come before the subscription to _animationStateChanged below, or the attack would
    // cancel itself.
    SetAnimationState({_attack, kIdle});
    // Shared so that handlers left behind by a routine stopped mid-wait never touch a dead frame.
    struct Flags
    {
        bool ShootTriggered = false;
        bool Canceled = false;
    };
    auto flags = std::make_shared<Flags>();
    auto eventSubscription = _eventTriggered.Subscribe(
        [flags](Engine::AnimationName name)
        {
            if (name == kAttackEventName)
            {
                flags->ShootTriggered = true;
            }
        });
    auto changedSubscription = _animationStateChanged.Subscribe([flags] { flags->Canceled = true; });
    Engine::Wait::Until waitForBlow{[this, flags]
                                    { return flags->Canceled || (flags->ShootTriggered && !_isDisabled); }};
    co_yield waitForBlow;
    eventSubscription.Reset();
    changedSubscription.Reset();
    // The wait also ends on cancellation, in which case the callback is not called.
    if (!flags->Canceled && onTriggered)
    {
        onTriggered();
    }
}

void Character2DAnimations::Update()
{
    if (_isDisabled || (_gamePauser && _gamePauser->IsPaused()))
    {
        return;
    }
    if (Engine::SkeletonAnimator* skeleton = _skeletonAnimation.Get())
    {
        skeleton->Update(Engine::Time::DeltaTime());
    }
}

void Character2DAnimations::OnDamageTaken(IDamager* damager, const Damage& /*damage*/)
{
    Character* character = _character.Get();
    // Damage without a source shows no reaction. With the ignore flag set, an attacking unit keeps
    // its animation; otherwise the hit changes the state and the pending blow is lost.
    if (damager == nullptr || character == nullptr || (_ignoreHitAnimationWhenAttacking && character->IsAttacking()))
    {
        return;
    }
    Engine::SkeletonAnimator* skeleton = _skeletonAnimation.Get();
    // A hit animation already playing is left to finish, so rapid hits do not keep restarting it.
    if (skeleton != nullptr && skeleton->CurrentAnimation() == kHit)
    {
        return;
    }
    Engine::AnimationName next = character->IsAttacking() ? _attack : (character->IsMoving() ? kWalk : kIdle);
    SetAnimationState({kHit, std::move(next)});
}
} // namespace Core::ActionStage
