#include "Hollin/Ads/Addons/AudioMuter.h"

#include <string>

namespace Hollin::Ads
{
AudioMuter::AudioMuter(std::shared_ptr<IAdsService> adsService,
                       std::shared_ptr<AudioService::IAudioService> audioService)
{
    Subscribe(*adsService->RvHelper(), audioService);
    Subscribe(*adsService->InterstitialHelper(), audioService);
}

void AudioMuter::Subscribe(IAdHelper& unit, const std::shared_ptr<AudioService::IAudioService>& audioService)
{
    unit.AdDisplayed().Add([audioService](const AdPayload& /*payload*/, const std::string& /*network*/)
                           { audioService->SetMuted(true); });
    unit.AdHidden().Add([audioService](const AdPayload& /*payload*/, const std::string& /*network*/)
                        { audioService->SetMuted(false); });
    // An ad that was displayed and then failed ends there too: the game must not stay muted.
    unit.AdShowFailed().Add([audioService](const AdPayload& /*payload*/, const std::string& /*network*/,
                                           const std::string& /*error*/) { audioService->SetMuted(false); });
}
} // namespace Hollin::Ads
