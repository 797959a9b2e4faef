/*
 * Lets an interstitial act as a product that is spent by showing it and cannot be added.
 * CanSpendInternal asks the unit whether an ad is ready, while SpendInternal asks the conditions
 * helper whether to show one. While that helper answers false, a spend completes at once with no
 * ad.
 */
#include "Hollin/Ads/Base/ProductManagers/InterstitialProductManager.h"

#include <stdexcept>
#include <utility>

#include "Hollin/Ads/Base/ProductManagers/AdProductVideo.h"
#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Hollin/Economy/ProductClassName.h"

namespace Hollin::Ads
{
InterstitialProductManager::InterstitialProductManager(std::shared_ptr<IAdsService> adsService,
                                                       std::shared_ptr<InterstitialConditionsHelper> conditions)
    : _adsService(std::move(adsService)), _conditions(std::move(conditions))
{
}

Engine::Task<Economy::ResponsePtr>
InterstitialProductManager::AddInternal(std::shared_ptr<Economy::InterstitialVideo> product,
                                        Economy::ResourceAddMode /*addMode*/)
{
    return Engine::Task<Economy::ResponsePtr>::FromException(std::make_exception_ptr(
        std::logic_error("Resource of type " + Economy::ProductClassName::Of(*product) + " can't be added")));
}

bool InterstitialProductManager::CanSpendInternal(const std::shared_ptr<Economy::InterstitialVideo>& /*product*/)
{
    auto unit = _adsService->InterstitialHelper();
    if (unit->IsAdReady())
    {
        return true;
    }
    // The check has a side effect: a refusal also requests a load, so a later check can succeed.
    unit->TryLoadAd();
    return false;
}

Engine::Task<Economy::ResponsePtr>
InterstitialProductManager::SpendInternal(std::shared_ptr<Economy::InterstitialVideo> product)
{
    if (_conditions->IsShowConditionsMet())
    {
        // An interstitial earns nothing: closing it in any way completes the spend.
        auto wait = AdProductVideo::Show(*_adsService->InterstitialHelper(), product);
        // The answer is dropped. With no ad ready the unit answers false at once, and the spend
        // still completes.
        co_await wait;
    }
    co_return Economy::CompletedEconomyResponse::Make();
}
} // namespace Hollin::Ads
