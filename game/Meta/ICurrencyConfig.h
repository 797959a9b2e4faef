/*
 * Read-only access to the currency table as one list of currency rows.
 */
#pragma once

#include <vector>

#include "Meta/CurrencyMeta.h"

namespace Meta
{
class ICurrencyConfig
{
public:
    virtual ~ICurrencyConfig() = default;
    [[nodiscard]] virtual const std::vector<CurrencyMeta>& Configs() const = 0;
};
} // namespace Meta
