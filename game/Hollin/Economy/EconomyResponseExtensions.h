#pragma once

#include <vector>

#include "Hollin/Economy/IEconomyResponse.h"

namespace Hollin::Economy
{
class EconomyResponseExtensions
{
public:
    // The data of every response that carries some, flattened in response order; the first value of a repeated
    // key wins. A new (possibly empty) map.
    [[nodiscard]] static AdditionalDataPtr GetAdditionalData(const std::vector<ResponsePtr>& source);
};
} // namespace Hollin::Economy
