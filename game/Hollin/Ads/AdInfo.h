#pragma once

#include <string>

namespace Hollin::Ads
{
// The SDK's record of one ad: which unit and placement served it, the network that filled it, and its revenue.
struct AdInfo
{
    std::string AdUnitIdentifier;
    std::string Placement;
    std::string NetworkName;
    double Revenue = 0.0;

    // The log form; the ad unit identifier is a service key and stays out of it.
    [[nodiscard]] std::string ToString() const;
};
} // namespace Hollin::Ads
