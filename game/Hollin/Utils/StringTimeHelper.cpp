#include "Hollin/Utils/StringTimeHelper.h"

#include "Hollin/Utils/CompositeFormatter.h"
#include "Hollin/Utils/TimeSpanParts.h"

namespace Hollin::Utils
{
std::string StringTimeHelper::ToStr(float seconds, std::string_view pattern)
{
    TimeSpanParts parts = TimeSpanParts::FromSeconds(seconds);
    return CompositeFormatter::Format(pattern, {parts.Hours, parts.Minutes, parts.Seconds});
}

std::string StringTimeHelper::ToMinSec(float seconds)
{
    return ToStr(seconds, kMinSec);
}
} // namespace Hollin::Utils
