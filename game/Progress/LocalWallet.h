#pragma once

#include <memory>
#include <vector>

#include "Meta/ICurrencyConfig.h"
#include "Progress/GameCurrency.h"
#include "Progress/ILocalWallet.h"

namespace Progress
{
class LocalWallet final : public ILocalWallet
{
public:
    // One currency per definition, at its default amount, over records that are never written.
    explicit LocalWallet(std::shared_ptr<const Meta::ICurrencyConfig> currencyConfigs);

    [[nodiscard]] Engine::EventView<const WalletAddResult&> Added() override { return _added; }
    [[nodiscard]] GameCurrencyPtr GetCurrency(std::string_view id) const override;
    // A completed response, or a failed one when the minimum refused the amount (a negative addition).
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    Add(std::shared_ptr<Hollin::Economy::EconomyCurrency> currency, std::string source,
        Hollin::Economy::ResourceAddMode addMode) override;
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    TrySpend(std::shared_ptr<Hollin::Economy::EconomyCurrency> currency) override;
    void SetAmount(std::string_view currencyId, int amount) override;

private:
    [[nodiscard]] std::shared_ptr<GameCurrency> Get(std::string_view id) const;

    Engine::Event<const WalletAddResult&> _added;
    std::shared_ptr<const Meta::ICurrencyConfig> _currencyConfigs;
    std::vector<std::shared_ptr<GameCurrency>> _gameCurrencies;
};
} // namespace Progress
