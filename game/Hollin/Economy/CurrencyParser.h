#pragma once

#include <string>
#include <vector>

#include "Hollin/Economy/IProductParser.h"

namespace Hollin::Economy
{
// Takes exactly a CurrencyId value (case-sensitive) and an integer amount.
class CurrencyParser final : public IProductParser
{
public:
    CurrencyParser();
    [[nodiscard]] bool TryParse(const KeyValue& kvp, ProductList& products) const override;

private:
    std::vector<std::string> _keys;
};
} // namespace Hollin::Economy
