/*
 * Formats an ad's placement, network and revenue into one bracketed line.
 */
#include "Hollin/Ads/AdInfo.h"

#include <fmt/format.h>

namespace Hollin::Ads
{
std::string AdInfo::ToString() const
{
    return fmt::format("[AdInfo placement: {}, network: {}, revenue: {}]", Placement, NetworkName, Revenue);
}
} // namespace Hollin::Ads
