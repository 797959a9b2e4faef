#pragma once

#include <string_view>

#include "Hollin/Economy/IProductParser.h"

namespace Hollin::Economy
{
// Takes "unitunlock" in any letter case; the value is the unit id.
class UnitUnlockParser final : public IProductParser
{
public:
    static constexpr std::string_view Key = "unitunlock";

    [[nodiscard]] bool TryParse(const KeyValue& kvp, ProductList& products) const override;
};
} // namespace Hollin::Economy
