/*
 * Ties a named skeleton event to a one-shot sound: Setup stores the skeleton, name and clip, Awake
 * subscribes and OnDestroy unsubscribes. Setup has to come before Awake, because without a
 * skeleton there Awake subscribes to nothing.
 */
#include "audio/SkeletonEventSound.h"

#include "engine/Animation/SkeletonAnimator.h"

namespace Content
{
void SkeletonEventSound::Setup(Engine::SkeletonAnimator& skeleton, std::string eventName, Engine::AudioClipPtr clip)
{
    _skeleton = skeleton;
    _eventName = eventName;
    _clip = std::move(clip);
}

void SkeletonEventSound::Awake()
{
    if (auto* skeleton = _skeleton.Get())
    {
        skeleton->EventFired.Add(this, &SkeletonEventSound::OnEvent);
    }
}

void SkeletonEventSound::OnDestroy()
{
    // Asked again through the reference, as the skeleton can be gone before this component.
    if (auto* skeleton = _skeleton.Get())
    {
        skeleton->EventFired.Remove(this, &SkeletonEventSound::OnEvent);
    }
}

void SkeletonEventSound::OnEvent(const Engine::SkeletonEvent& event)
{
    if (_audioService && event.Name == _eventName)
    {
        _audioService->PlayOneShot(_clip);
    }
}
} // namespace Content
