/*
 * Turns a key and value into a grid cells product if the key is a GridCellsProductId constant.
 */
#include "Hollin/Economy/GridCellsRewardParser.h"

#include <algorithm>
#include <memory>

#include "Hollin/Economy/GridCellsProduct.h"
#include "Hollin/Economy/GridCellsProductId.h"
#include "Hollin/Utils/ParseHelper.h"
#include "Hollin/Utils/TypeExtensions.h"

namespace Hollin::Economy
{
GridCellsRewardParser::GridCellsRewardParser() : _keys(Utils::TypeExtensions::GetConstValues<GridCellsProductId>()) {}

bool GridCellsRewardParser::TryParse(const KeyValue& kvp, ProductList& products) const
{
    // Cleared before the key check, so a foreign key leaves an empty list.
    products.clear();
    if (std::ranges::find(_keys, kvp.first) == _keys.end())
    {
        return false;
    }
    // The pair "cells" and "5" gives one product with the amount 5.
    products.push_back(std::make_shared<GridCellsProduct>(Utils::ParseHelper::ParseInt(kvp.second)));
    return true;
}
} // namespace Hollin::Economy
