/*
 * Binds the rewarded-video and interstitial managers by their interfaces. The conditions helper is
 * not bound itself: it is built here at once and handed to the interstitial manager as an explicit
 * argument.
 */
#include "Hollin/Ads/Base/ProductManagers/AdsProductManagersInstaller.h"

#include "Hollin/Ads/Base/ProductManagers/InterstitialConditionsHelper.h"
#include "Hollin/Ads/Base/ProductManagers/InterstitialProductManager.h"
#include "Hollin/Ads/Base/ProductManagers/RewardedVideoProductManager.h"
#include "engine/DI/Container.h"

namespace Hollin::Ads
{
void AdsProductManagersInstaller::Install(Engine::DI::Container& container)
{
    container.BindInterfacesTo<RewardedVideoProductManager>();
    auto conditions = container.Instantiate<InterstitialConditionsHelper>();
    container.BindInterfacesTo<InterstitialProductManager>().WithArguments(conditions);
}
} // namespace Hollin::Ads
