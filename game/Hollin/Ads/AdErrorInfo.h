#pragma once

#include <string>

namespace Hollin::Ads
{
// The SDK's record of a failed load or display.
struct AdErrorInfo
{
    int Code = 0;
    std::string Message;
    // What the network that tried to fill the ad said.
    std::string MediatedNetworkErrorMessage;
    // Which networks were tried for a load, and how each failed.
    std::string AdLoadFailureInfo;

    [[nodiscard]] std::string ToString() const;
};
} // namespace Hollin::Ads
