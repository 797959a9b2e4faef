#pragma once

#include <string_view>

#include "Hollin/Economy/IProductParser.h"

namespace Hollin::Economy
{
// Takes "cards" in any letter case: an integer gives cards without a unit id (the unit tables fill it in), a
// JSON array of {id, amount} objects gives one UnitCards per element.
class UnitCardsParser final : public IProductParser
{
public:
    static constexpr std::string_view Key = "cards";

    [[nodiscard]] bool TryParse(const KeyValue& kvp, ProductList& products) const override;
};
} // namespace Hollin::Economy
