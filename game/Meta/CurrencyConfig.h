#pragma once

#include <memory>
#include <string_view>

#include "CustomTools/GoogleSheetsLoader/ValueRange.h"
#include "Meta/ICurrencyConfig.h"

namespace Meta
{
// The currency table of the saved meta wallet.
class CurrencyConfig final : public ICurrencyConfig
{
public:
    CurrencyConfig() = default;
    explicit CurrencyConfig(std::vector<CurrencyMeta> configs) : _currencyConfigs(std::move(configs)) {}

    [[nodiscard]] const std::vector<CurrencyMeta>& Configs() const override { return _currencyConfigs; }

    // Row 0 is the header; then id, default amount, restoration delay and amount, and cap pairs from column 4.
    // Every imported currency has Min 0. The sheet name is not consulted; the list is replaced whole.
    void Parse(std::string_view sheetName, const CustomTools::GoogleSheetsLoader::ValueRange& valueRange);

    [[nodiscard]] std::shared_ptr<CurrencyConfig> Clone() const { return std::make_shared<CurrencyConfig>(*this); }

private:
    std::vector<CurrencyMeta> _currencyConfigs;
};
} // namespace Meta
