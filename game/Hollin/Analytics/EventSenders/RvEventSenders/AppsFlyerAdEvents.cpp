/*
 * Reacts to rewarded ad info by making two calls to the attribution SDK. The constructor
 * subscribes to the rewarded helper, and the handler first logs the ad's revenue, then sends the
 * finish event without parameters.
 */
#include "Hollin/Analytics/EventSenders/RvEventSenders/AppsFlyerAdEvents.h"

#include <exception>

#include "engine/Log/Log.h"

namespace Hollin::Analytics
{
AppsFlyerAdEvents::AppsFlyerAdEvents(std::shared_ptr<Ads::IAdsService> adsService, std::shared_ptr<IAppsflyerSdk> sdk)
    : _sdk(std::move(sdk))
{
    // The ads service is needed only here and is not kept; the subscription is what links this
    // object to the helper.
    const auto rewarded = adsService->RvHelper();
    _adInfoSubscription =
        rewarded->AdInfoReceived().Subscribe([this](const Ads::AdInfo& info) { OnAdInfoReceived(info); });
}

void AppsFlyerAdEvents::OnAdInfoReceived(const Ads::AdInfo& info)
{
    IAppsflyerSdk::AdRevenue revenue;
    revenue.MonetizationNetwork = kMonetizationNetwork;
    revenue.MediationNetwork = IAppsflyerSdk::kMediationNetworkApplovinMax;
    // Passed on unconverted, so the ad info must already be in kCurrency.
    revenue.Revenue = info.Revenue;
    revenue.Currency = kCurrency;
    revenue.AdditionalParameters = {
        {"ad_unit", info.AdUnitIdentifier}, {"ad_type", "Rewarded"}, {"placement", info.Placement}};
    // A failing revenue record must not keep the attribution event from going out.
    try
    {
        _sdk->LogAdRevenue(revenue);
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error(e.what());
    }
    // Outside the try block, so it runs whether the revenue call returned or threw a
    // std::exception.
    _sdk->SendEvent(kRvFinish, {});
}
} // namespace Hollin::Analytics
