#pragma once

namespace Hollin::Ads
{
// How a simulated ad ends once it is on screen.
enum class SimulatedAdOutcome
{
    // Rewarded ads pay their reward just before they close; interstitials simply close.
    WatchedToEnd = 0,
    ClosedEarly = 1,
    DisplayFailed = 2,
};
} // namespace Hollin::Ads
