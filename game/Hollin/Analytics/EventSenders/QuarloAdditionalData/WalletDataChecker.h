/*
 * Declares a data checker that holds the wallet's currencies and reports a change of any of them
 * through one Changed event. The constructor fills the currency list and its subscriptions
 * together, so both have the same length and order.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Hollin/Analytics/EventSenders/QuarloAdditionalData/IDataChecker.h"
#include "Progress/IGameCurrency.h"
#include "Progress/IWallet.h"
#include "engine/DI/Ctor.h"

namespace Hollin::Analytics
{
// Follows every currency of the wallet; it contributes no data yet.
class WalletDataChecker : public IDataChecker
{
public:
    using Inject = Engine::DI::Ctor<std::shared_ptr<Progress::IWallet>>;

    explicit WalletDataChecker(std::shared_ptr<Progress::IWallet> wallet);
    // Not copyable, because the currency handlers capture this.
    WalletDataChecker(const WalletDataChecker&) = delete;
    WalletDataChecker& operator=(const WalletDataChecker&) = delete;

    [[nodiscard]] Engine::EventView<> Changed() override { return _changed; }
    [[nodiscard]] std::vector<AdditionalDataInfo> GetDatas() const override { return {}; }

    // In the order of the declared currency ids, without those the wallet does not hold.
    [[nodiscard]] const std::vector<Progress::GameCurrencyPtr>& Currencies() const { return _currencies; }
    // Null when the wallet holds no currency with the Hard id, so check it before use.
    [[nodiscard]] const Progress::GameCurrencyPtr& HardCurrency() const { return _hardCurrency; }

private:
    // Drops the new amount that a currency passes to its handler; listeners learn only that
    // something changed.
    void RaiseChanged();

    std::shared_ptr<Progress::IWallet> _wallet;
    std::vector<Progress::GameCurrencyPtr> _currencies;
    std::vector<Engine::Subscription> _subscriptions;
    Progress::GameCurrencyPtr _hardCurrency;
    Engine::Event<> _changed;
};
} // namespace Hollin::Analytics
