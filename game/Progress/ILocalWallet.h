#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/IEconomyResponse.h"
#include "Hollin/Economy/ResourceAddMode.h"
#include "Progress/IGameCurrency.h"
#include "Progress/WalletAddResult.h"
#include "engine/Async/Task.h"
#include "engine/Events/EventView.h"

namespace Progress
{
// The currencies of one level ("money", "wood", "metal"); never saved.
class ILocalWallet
{
public:
    virtual ~ILocalWallet() = default;

    // Raised for every Add, also when the amount did not change.
    [[nodiscard]] virtual Engine::EventView<const WalletAddResult&> Added() = 0;
    // Logs "Failed To Find Resource With Id: {id}" and throws std::out_of_range for an id it lacks.
    [[nodiscard]] virtual GameCurrencyPtr GetCurrency(std::string_view id) const = 0;
    [[nodiscard]] virtual Engine::Task<Hollin::Economy::ResponsePtr>
    Add(std::shared_ptr<Hollin::Economy::EconomyCurrency> currency, std::string source,
        Hollin::Economy::ResourceAddMode addMode) = 0;
    [[nodiscard]] virtual Engine::Task<Hollin::Economy::ResponsePtr>
    TrySpend(std::shared_ptr<Hollin::Economy::EconomyCurrency> currency) = 0;
    virtual void SetAmount(std::string_view currencyId, int amount) = 0;
};
} // namespace Progress
