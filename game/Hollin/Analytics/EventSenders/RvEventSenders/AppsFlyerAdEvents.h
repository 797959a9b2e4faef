/*
 * Declares the link between the rewarded ads and the attribution SDK. It has no public method to
 * call: constructing it starts the reporting, and it must be kept alive for as long as ads are to
 * be reported.
 */
#pragma once

#include <memory>

#include "Hollin/Ads/AdInfo.h"
#include "Hollin/Ads/Base/IAdsService.h"
#include "Hollin/Analytics/SdkProviders/IAppsflyerSdk.h"
#include "engine/DI/Ctor.h"
#include "engine/Events/Event.h"
#include "engine/Events/Subscription.h"

namespace Hollin::Analytics
{
// Sends the revenue of every rewarded ad whose reward was received to the attribution SDK, then "rv_finish".
class AppsFlyerAdEvents
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Ads::IAdsService>, std::shared_ptr<IAppsflyerSdk>>;

    AppsFlyerAdEvents(std::shared_ptr<Ads::IAdsService> adsService, std::shared_ptr<IAppsflyerSdk> sdk);
    // Not copyable, because the ad info handler captures this.
    AppsFlyerAdEvents(const AppsFlyerAdEvents&) = delete;
    AppsFlyerAdEvents& operator=(const AppsFlyerAdEvents&) = delete;

    // The same network name is sent for every ad, whatever the ad info holds.
    static constexpr const char* kMonetizationNetwork = "applovin";
    static constexpr const char* kCurrency = "USD";
    static constexpr const char* kRvFinish = "rv_finish";

private:
    void OnAdInfoReceived(const Ads::AdInfo& info);

    std::shared_ptr<IAppsflyerSdk> _sdk;
    Engine::Subscription _adInfoSubscription;
};
} // namespace Hollin::Analytics
