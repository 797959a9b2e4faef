#pragma once

#include <memory>

#include "Hollin/Ads/Addons/IAdsAddon.h"
#include "Hollin/Ads/Base/IAdsService.h"
#include "Hollin/AudioService/IAudioService.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Ads
{
// Mutes the game's music and sound while an ad is on screen; when the ad closes the user's settings apply again.
// Its handlers hold the audio service and live on in the units' events, so the muter itself need not be kept.
class AudioMuter final : public IAdsAddon
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IAdsService>, std::shared_ptr<AudioService::IAudioService>>;

    AudioMuter(std::shared_ptr<IAdsService> adsService, std::shared_ptr<AudioService::IAudioService> audioService);

private:
    static void Subscribe(IAdHelper& unit, const std::shared_ptr<AudioService::IAudioService>& audioService);
};
} // namespace Hollin::Ads
