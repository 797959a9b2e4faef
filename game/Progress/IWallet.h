#pragma once

#include <string_view>
#include <vector>

#include "Progress/IGameCurrency.h"

namespace Progress
{
// The player's saved meta currencies.
class IWallet
{
public:
    virtual ~IWallet() = default;

    // In the order of the saved records.
    [[nodiscard]] virtual const std::vector<GameCurrencyPtr>& GetAll() const = 0;
    // Logs "Failed To Find Currency With Id: {id}" and throws std::out_of_range for an id the wallet lacks.
    [[nodiscard]] virtual GameCurrencyPtr GetCurrency(std::string_view id) const = 0;
    // Raises that currency's Changed with delta; the amount stays.
    virtual void UpdateCurrency(std::string_view id, int delta) = 0;
};
} // namespace Progress
