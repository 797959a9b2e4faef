#pragma once

namespace Hollin::Ads
{
// Decides whether an interstitial may be shown. The game shows none for now.
class InterstitialConditionsHelper
{
public:
    [[nodiscard]] bool IsShowConditionsMet() const { return false; }
};
} // namespace Hollin::Ads
