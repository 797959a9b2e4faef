/*
 * Replaces each hyphen with an underscore in a copy, so "a-b-c" becomes "a_b_c".
 */
#include "Hollin/Economy/CurrencyId.h"

#include <algorithm>

namespace Hollin::Economy
{
std::string CurrencyId::ModifyForAnalytics(std::string_view itemId)
{
    std::string result(itemId);
    std::ranges::replace(result, '-', '_');
    return result;
}
} // namespace Hollin::Economy
