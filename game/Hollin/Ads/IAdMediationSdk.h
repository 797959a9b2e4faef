#pragma once

#include <string>

#include "Hollin/Ads/AdFormat.h"
#include "Hollin/Ads/AdFormatCallbacks.h"
#include "engine/Events/EventView.h"

namespace Hollin::Ads
{
// The ad-mediation SDK as the game uses it: started once with its key, then asked per ad unit to load, to tell
// whether an ad is ready and to show one; the outcome of every load and show comes back through the callbacks.
class IAdMediationSdk
{
public:
    virtual ~IAdMediationSdk() = default;

    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual Engine::EventView<> Initialized() = 0;

    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    [[nodiscard]] virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;
    [[nodiscard]] virtual AdFormatCallbacks& Callbacks(AdFormat format) = 0;
};
} // namespace Hollin::Ads
