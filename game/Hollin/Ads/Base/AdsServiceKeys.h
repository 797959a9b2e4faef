#pragma once

namespace Hollin::Ads
{
// The ad-mediation SDK's key and the game's two ad unit identifiers. Placeholders of the SDK's forms: the
// simulated SDK accepts anything, and real values are never committed. Never logged.
struct AdsServiceKeys
{
    static constexpr const char* kSdkKey =
        "cogfort_placeholder_sdk_key_0000000000000000000000000000000000000000000000000000000000";
    static constexpr const char* kRewardedAdUnitId = "0000000000000001";
    static constexpr const char* kInterstitialAdUnitId = "0000000000000002";
};
} // namespace Hollin::Ads
