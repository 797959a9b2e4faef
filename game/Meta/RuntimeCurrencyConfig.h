#pragma once

#include <memory>
#include <vector>

#include "Meta/ICurrencyConfig.h"

namespace Meta
{
// A currency table made in code (the in-level wallet's "money", "wood" and "metal").
class RuntimeCurrencyConfig final : public ICurrencyConfig
{
public:
    explicit RuntimeCurrencyConfig(CurrencyMeta meta)
        : _configs(std::make_shared<std::vector<CurrencyMeta>>(std::vector<CurrencyMeta>{std::move(meta)}))
    {
    }
    // Holds the given list itself.
    explicit RuntimeCurrencyConfig(std::shared_ptr<const std::vector<CurrencyMeta>> configs)
        : _configs(std::move(configs))
    {
    }

    [[nodiscard]] const std::vector<CurrencyMeta>& Configs() const override { return *_configs; }

private:
    std::shared_ptr<const std::vector<CurrencyMeta>> _configs;
};
} // namespace Meta
