/*
 * Holds the animation player, clip names, merge sound and audio service that the show and merge
 * effects draw on; each may be left unset, and the effect that needs it is then skipped.
 */
#pragma once

#include "engine/Animation/Animation.h"

#include "Hollin/AudioService/IAudioService.h"

#include <memory>
#include <string>

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Ref.h"
#include "engine/DI/Injectable.h"

namespace Core::GameGrid
{
// The gear's show animation when it appears, and its merge animation and sound.
class GearItemAnimations : public Engine::DI::Injectable<GearItemAnimations>
{
public:
    void Construct(std::shared_ptr<Hollin::AudioService::IAudioService> audioService)
    {
        _audioService = std::move(audioService);
    }
    void Setup(Engine::Animation* animation, std::string clipShow, std::string clipMerge,
               Engine::AudioClipPtr soundMerge);
    void PlayMerge();

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Animation> _animation;
    // An empty clip name means nothing is animated at that moment.
    std::string _clipShow;
    std::string _clipMerge;
    Engine::AudioClipPtr _soundMerge;
    // Filled by Construct; a null service mutes the merge without stopping its clip.
    std::shared_ptr<Hollin::AudioService::IAudioService> _audioService;
};
} // namespace Core::GameGrid
