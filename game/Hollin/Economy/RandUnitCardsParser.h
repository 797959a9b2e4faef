#pragma once

#include <string_view>

#include "Hollin/Economy/IProductParser.h"

namespace Hollin::Economy
{
// Takes "randunitcards" in any letter case and an integer amount.
class RandUnitCardsParser final : public IProductParser
{
public:
    static constexpr std::string_view Key = "randunitcards";

    [[nodiscard]] bool TryParse(const KeyValue& kvp, ProductList& products) const override;
};
} // namespace Hollin::Economy
