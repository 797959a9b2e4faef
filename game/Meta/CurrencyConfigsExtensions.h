#pragma once

#include <string_view>

#include "Meta/ICurrencyConfig.h"

namespace Meta
{
class CurrencyConfigsExtensions
{
public:
    // The first definition with exactly that id, or nullptr.
    [[nodiscard]] static const CurrencyMeta* GetConfig(const ICurrencyConfig& config, std::string_view id)
    {
        for (const auto& meta : config.Configs())
        {
            if (meta.Id() == id)
            {
                return &meta;
            }
        }
        return nullptr;
    }
};
} // namespace Meta
