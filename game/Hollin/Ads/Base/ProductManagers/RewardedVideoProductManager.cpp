/*
 * Answers the economy's questions about a rewarded-video price from the state of the ads service's
 * rewarded unit. The affordability check reads whether an ad is ready, and the spend shows one and
 * turns its result into a completed or failed response. No balance is kept between calls.
 */
#include "Hollin/Ads/Base/ProductManagers/RewardedVideoProductManager.h"

#include <stdexcept>
#include <utility>

#include "Hollin/Ads/Base/ProductManagers/AdProductVideo.h"
#include "Hollin/Economy/CompletedEconomyResponse.h"
#include "Hollin/Economy/FailedEconomyResponse.h"
#include "Hollin/Economy/ProductClassName.h"

namespace Hollin::Ads
{
RewardedVideoProductManager::RewardedVideoProductManager(std::shared_ptr<IAdsService> adsService)
    : _adsService(std::move(adsService))
{
}

Engine::Task<Economy::ResponsePtr>
RewardedVideoProductManager::AddInternal(std::shared_ptr<Economy::RewardedVideo> product,
                                         Economy::ResourceAddMode /*addMode*/)
{
    // The error travels inside the returned task instead of being thrown at the call, so it
    // surfaces where the task is awaited. The product is dereferenced for the message and must not
    // be null.
    return Engine::Task<Economy::ResponsePtr>::FromException(std::make_exception_ptr(
        std::logic_error("Resource of type " + Economy::ProductClassName::Of(*product) + " can't be added")));
}

bool RewardedVideoProductManager::CanSpendInternal(const std::shared_ptr<Economy::RewardedVideo>& /*product*/)
{
    auto unit = _adsService->RvHelper();
    if (unit->IsAdReady())
    {
        return true;
    }
    // The answer for this call stays false even though a load was just requested; readiness is
    // read afresh on the next call.
    unit->TryLoadAd();
    return false;
}

Engine::Task<Economy::ResponsePtr>
RewardedVideoProductManager::SpendInternal(std::shared_ptr<Economy::RewardedVideo> product)
{
    auto wait = AdProductVideo::Show(*_adsService->RvHelper(), product);
    const bool rewarded = co_await wait;
    if (rewarded)
    {
        co_return Economy::CompletedEconomyResponse::Make();
    }
    co_return Economy::FailedEconomyResponse::Make();
}
} // namespace Hollin::Ads
