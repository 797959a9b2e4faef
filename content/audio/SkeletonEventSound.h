#pragma once

#include <memory>
#include <string>

#include "Hollin/AudioService/IAudioService.h"
#include "engine/Animation/AnimationName.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Engine
{
class SkeletonAnimator;
struct SkeletonEvent;
} // namespace Engine

namespace Content
{
// Plays a clip each time its skeleton passes a named event: the units' fall sounds on the death animation's
// "Death" event, so only a unit that dies makes it (not one removed with its level).
class SkeletonEventSound : public Engine::DI::Injectable<SkeletonEventSound>
{
public:
    void Construct(std::shared_ptr<Hollin::AudioService::IAudioService> audioService)
    {
        _audioService = std::move(audioService);
    }
    void Setup(Engine::SkeletonAnimator& skeleton, std::string eventName, Engine::AudioClipPtr clip);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnEvent(const Engine::SkeletonEvent& event);

    Engine::Ref<Engine::SkeletonAnimator> _skeleton;
    Engine::AnimationName _eventName;
    Engine::AudioClipPtr _clip;
    std::shared_ptr<Hollin::AudioService::IAudioService> _audioService;
};
} // namespace Content
