#pragma once

#include <memory>

#include "Hollin/Ads/Base/AdPayload.h"
#include "Hollin/Ads/Base/IAdHelper.h"
#include "Hollin/Economy/AbstractAdProduct.h"
#include "engine/Async/Task.h"
#include "engine/Async/TaskCompletionSource.h"

namespace Hollin::Ads
{
// The ad that an ad product pays for.
class AdProductVideo
{
public:
    // Its source, video type and both data maps, shared with the product and kept alive by it.
    [[nodiscard]] static AdPayload PayloadOf(const std::shared_ptr<Economy::AbstractAdProduct>& product)
    {
        return AdPayload(product->Source, product->VideoType, AdDataPtr(product, &product->QuarloAdditionalData),
                         AdDataPtr(product, &product->AppmetricaAdditionalData));
    }

    // The unit's answer as a task. Not a coroutine: the completion source lives only in the unit's pending answer,
    // so an answer that never comes leaves nothing behind once the unit is gone.
    [[nodiscard]] static Engine::Task<bool> Show(IAdHelper& unit,
                                                 const std::shared_ptr<Economy::AbstractAdProduct>& product)
    {
        Engine::TaskCompletionSource<bool> answered;
        auto task = answered.GetTask();
        unit.ShowAd([answered](bool isRewarded) mutable { answered.TrySetResult(isRewarded); }, PayloadOf(product));
        return task;
    }
};
} // namespace Hollin::Ads
