#pragma once

#include "Hollin/Ads/AdInfo.h"
#include "Hollin/Ads/Base/AdCompletedCallback.h"
#include "Hollin/Ads/Base/AdPayload.h"
#include "Hollin/Ads/Base/IAdEvents.h"
#include "engine/Events/EventView.h"

namespace Hollin::Ads
{
// One ad unit of the game.
class IAdHelper : public IAdEvents
{
public:
    // The SDK's record of a rewarded ad whose reward was earned (with its revenue).
    [[nodiscard]] virtual Engine::EventView<const AdInfo&> AdInfoReceived() = 0;

    // Shows an ad for the payload; the callback is answered exactly once, true only when the reward came before the
    // ad closed. With no ad ready it is answered false before this returns.
    virtual void ShowAd(AdCompletedCallback callback, AdPayload payload) = 0;
    // Subscribes to the SDK and starts the first load; once, after the SDK has started.
    virtual void Init() = 0;
    [[nodiscard]] virtual bool IsAdReady() = 0;
    // Requests a load unless an ad is ready.
    virtual void TryLoadAd() = 0;
};
} // namespace Hollin::Ads
