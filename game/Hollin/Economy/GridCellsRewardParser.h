#pragma once

#include <string>
#include <vector>

#include "Hollin/Economy/IProductParser.h"

namespace Hollin::Economy
{
// Takes exactly a GridCellsProductId value ("cells") and an integer amount.
class GridCellsRewardParser final : public IProductParser
{
public:
    GridCellsRewardParser();
    [[nodiscard]] bool TryParse(const KeyValue& kvp, ProductList& products) const override;

private:
    std::vector<std::string> _keys;
};
} // namespace Hollin::Economy
