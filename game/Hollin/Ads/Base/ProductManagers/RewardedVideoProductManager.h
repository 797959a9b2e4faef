#pragma once

#include <memory>

#include "Hollin/Ads/Base/IAdsService.h"
#include "Hollin/Economy/AbstractProductManager.h"
#include "Hollin/Economy/RewardedVideo.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Ads
{
// Pays a rewarded-video price by showing a rewarded ad: the spend succeeds only when the reward was earned.
class RewardedVideoProductManager final : public Economy::AbstractProductManager<Economy::RewardedVideo>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IAdsService>>;
    using Interfaces = Engine::DI::Interfaces<Economy::IProductManager>;

    explicit RewardedVideoProductManager(std::shared_ptr<IAdsService> adsService);

    [[nodiscard]] bool CanAdd(const Economy::ProductPtr& /*product*/) override { return false; }
    void Save() override {}

protected:
    [[nodiscard]] Engine::Task<Economy::ResponsePtr> AddInternal(std::shared_ptr<Economy::RewardedVideo> product,
                                                                 Economy::ResourceAddMode addMode) override;
    // An unready ad starts a load, so a later ask may succeed.
    [[nodiscard]] bool CanSpendInternal(const std::shared_ptr<Economy::RewardedVideo>& product) override;
    [[nodiscard]] Engine::Task<Economy::ResponsePtr>
    SpendInternal(std::shared_ptr<Economy::RewardedVideo> product) override;

private:
    std::shared_ptr<IAdsService> _adsService;
};
} // namespace Hollin::Ads
