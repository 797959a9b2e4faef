/*
 * Plugs interstitial videos into the economy as one more kind of price, handled through the same
 * manager interface as other products. The economy's typed base class supplies the add and spend
 * entry points, and the overrides here fill in the steps for this product type. The ads service
 * and the conditions helper are injected through the constructor and shared with their other
 * holders.
 */
#pragma once

#include <memory>

#include "Hollin/Ads/Base/IAdsService.h"
#include "Hollin/Ads/Base/ProductManagers/InterstitialConditionsHelper.h"
#include "Hollin/Economy/AbstractProductManager.h"
#include "Hollin/Economy/InterstitialVideo.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Ads
{
// Pays an interstitial price: shows an interstitial when the conditions allow one (today they never do) and
// succeeds in every case, since an interstitial earns nothing.
class InterstitialProductManager final : public Economy::AbstractProductManager<Economy::InterstitialVideo>
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<IAdsService>, std::shared_ptr<InterstitialConditionsHelper>>;
    using Interfaces = Engine::DI::Interfaces<Economy::IProductManager>;

    InterstitialProductManager(std::shared_ptr<IAdsService> adsService,
                               std::shared_ptr<InterstitialConditionsHelper> conditions);

    // An interstitial is never held as a balance, so it can't be granted and there is nothing for
    // Save to write.
    [[nodiscard]] bool CanAdd(const Economy::ProductPtr& /*product*/) override { return false; }
    void Save() override {}

protected:
    [[nodiscard]] Engine::Task<Economy::ResponsePtr> AddInternal(std::shared_ptr<Economy::InterstitialVideo> product,
                                                                 Economy::ResourceAddMode addMode) override;
    [[nodiscard]] bool CanSpendInternal(const std::shared_ptr<Economy::InterstitialVideo>& product) override;
    [[nodiscard]] Engine::Task<Economy::ResponsePtr>
    SpendInternal(std::shared_ptr<Economy::InterstitialVideo> product) override;

private:
    std::shared_ptr<IAdsService> _adsService;
    std::shared_ptr<InterstitialConditionsHelper> _conditions;
};
} // namespace Hollin::Ads
