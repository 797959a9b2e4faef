#pragma once

namespace Hollin::Ads
{
// The ad formats the game asks the ad-mediation SDK for.
enum class AdFormat
{
    Rewarded = 0,
    Interstitial = 1,
};
} // namespace Hollin::Ads
