/*
 * Fills in AdHelper's hooks for rewarded ads; the base calls them from Init, ShowAd and its load
 * retries.
 */
#pragma once

#include "Hollin/Ads/Base/AdHelpers/AdHelper.h"

namespace Hollin::Ads
{
// The rewarded-video unit.
class RvAdHelper final : public AdHelper
{
public:
    using AdHelper::AdHelper;

    [[nodiscard]] bool IsAdReady() override;

protected:
    void SubscribeForEvents() override;
    void TryShowAd() override;
    void RequestAdLoad() override;
};
} // namespace Hollin::Ads
