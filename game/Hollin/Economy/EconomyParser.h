#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Hollin/Economy/IEconomyProduct.h"
#include "Hollin/Economy/IProductParser.h"

namespace Hollin::Economy
{
// Reads an economy string (a price or reward cell of the tables) into products.
class EconomyParser
{
public:
    // The key kinds, tried in this order; the first that takes a key wins.
    [[nodiscard]] static const std::vector<std::unique_ptr<IProductParser>>& Parsers();

    // A new list of products. An unknown key is logged as "Failed To parse: key:value" and skipped; a value that
    // is not the integer its key needs, or text that is no JSON after fixing, throws and gives no partial list.
    // A key written twice keeps its last value, at the place of its first.
    [[nodiscard]] static ProductList Parse(std::string_view text);
};
} // namespace Hollin::Economy
