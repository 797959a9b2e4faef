#pragma once

#include <memory>

#include "Hollin/Ads/Base/AdHelpers/AdHelper.h"
#include "Hollin/Ads/Base/AdsService.h"
#include "Hollin/Ads/SimulatedAdMediationSdk.h"
#include "Support/RuntimeFixture.h"

namespace Testing
{
// The ads service over the simulated SDK, started, with both units holding a loaded ad. Ads stay a tenth of a
// second on screen.
class AdsTestFixture : public RuntimeFixture
{
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        Sdk->SetShowSeconds(0.1);
        auto init = Ads->InitAsync();
        ASSERT_TRUE(StepUntil([&] { return init.IsCompleted(); }, 10));
        ASSERT_TRUE(StepUntil([&] { return Rv().IsAdReady() && Interstitial().IsAdReady(); }, 10));
    }

    [[nodiscard]] Hollin::Ads::AdHelper& Rv() const { return dynamic_cast<Hollin::Ads::AdHelper&>(*Ads->RvHelper()); }
    [[nodiscard]] Hollin::Ads::AdHelper& Interstitial() const
    {
        return dynamic_cast<Hollin::Ads::AdHelper&>(*Ads->InterstitialHelper());
    }
    [[nodiscard]] Hollin::Ads::AdHelper& Unit(Hollin::Ads::AdFormat format) const
    {
        return format == Hollin::Ads::AdFormat::Rewarded ? Rv() : Interstitial();
    }
    // Until the ad on screen has closed (or failed to show).
    bool StepUntilShowEnds(Hollin::Ads::AdFormat format)
    {
        StepFrames(1);
        return StepUntil([&] { return !Sdk->IsShowing() && !Unit(format).HasPendingCallback(); }, 60);
    }

    std::shared_ptr<Hollin::Ads::SimulatedAdMediationSdk> Sdk =
        std::make_shared<Hollin::Ads::SimulatedAdMediationSdk>(1);
    std::shared_ptr<Hollin::Ads::AdsService> Ads = std::make_shared<Hollin::Ads::AdsService>(Sdk);
};
} // namespace Testing
