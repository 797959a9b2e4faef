/*
 * Turns one key and value into a currency product when the key is among the CurrencyId constants,
 * which are collected once at construction.
 */
#include "Hollin/Economy/CurrencyParser.h"

#include <algorithm>
#include <memory>

#include "Hollin/Economy/CurrencyId.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Utils/ParseHelper.h"
#include "Hollin/Utils/TypeExtensions.h"

namespace Hollin::Economy
{
CurrencyParser::CurrencyParser() : _keys(Utils::TypeExtensions::GetConstValues<CurrencyId>()) {}

bool CurrencyParser::TryParse(const KeyValue& kvp, ProductList& products) const
{
    // Cleared before the key test, so a refused key also leaves the caller with an empty list.
    products.clear();
    if (std::ranges::find(_keys, kvp.first) == _keys.end())
    {
        return false;
    }
    products.push_back(std::make_shared<EconomyCurrency>(kvp.first, Utils::ParseHelper::ParseInt(kvp.second), false));
    return true;
}
} // namespace Hollin::Economy
