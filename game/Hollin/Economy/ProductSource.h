#pragma once

#include <string>

#include "Hollin/Economy/IEconomyResponse.h"

namespace Hollin::Economy
{
// Where a transaction comes from, for analytics. The extra data map is never null.
class ProductSource
{
public:
    ProductSource(std::string name, std::string placement, AdditionalDataPtr additionalData = nullptr);
    // Name and placement of the other source with the given map as it is (not merged with the other's).
    ProductSource(const ProductSource& other, AdditionalDataPtr additionalData);

    ProductSource(const ProductSource&) = default;
    ProductSource& operator=(const ProductSource&) = default;

    // What the transaction is ("Collect" for every collection).
    std::string Name;
    // Where in the game it happens.
    std::string Placement;
    AdditionalDataPtr AdditionalData;
};
} // namespace Hollin::Economy
