#pragma once

#include <string>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// The class name of a product, for log texts.
class ProductClassName
{
public:
    [[nodiscard]] static std::string Of(const IEconomyProduct& product);
};
} // namespace Hollin::Economy
