/*
 * Formats all four fields of the error into one bracketed line, code first.
 */
#include "Hollin/Ads/AdErrorInfo.h"

#include <fmt/format.h>

namespace Hollin::Ads
{
std::string AdErrorInfo::ToString() const
{
    return fmt::format("[AdErrorInfo code: {}, message: {}, mediated network message: {}, load failure: {}]", Code,
                       Message, MediatedNetworkErrorMessage, AdLoadFailureInfo);
}
} // namespace Hollin::Ads
