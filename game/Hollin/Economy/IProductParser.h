#pragma once

#include <string>
#include <utility>

#include "Hollin/Economy/IEconomyProduct.h"

namespace Hollin::Economy
{
// One key kind of the economy strings. TryParse clears products, and answers true only for its own key, after
// appending its product(s). A value that is not the integer it needs throws the integer reader's error.
class IProductParser
{
public:
    using KeyValue = std::pair<std::string, std::string>;

    virtual ~IProductParser() = default;
    [[nodiscard]] virtual bool TryParse(const KeyValue& kvp, ProductList& products) const = 0;
};
} // namespace Hollin::Economy
