#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Ui/Configs/CurrencyViewConfig.h"

namespace Ui::Configs
{
// The currency icon table, loaded under "CurrenciesViewConfig".
class CurrenciesViewConfig
{
public:
    static constexpr const char* kAssetKey = "CurrenciesViewConfig";

    CurrenciesViewConfig() = default;
    explicit CurrenciesViewConfig(std::vector<CurrencyViewConfig> configs) : _configs(std::move(configs)) {}

    // The first entry of the id; a missing id logs "Not Found: {id}. Ex: ..." and falls back to the first entry.
    // An empty table has nothing to fall back to: null.
    [[nodiscard]] const CurrencyViewConfig* GetConfig(std::string_view id) const;
    [[nodiscard]] const std::vector<CurrencyViewConfig>& Configs() const { return _configs; }

private:
    std::vector<CurrencyViewConfig> _configs;
};
} // namespace Ui::Configs
