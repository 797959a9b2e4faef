#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Hollin/DataSaving/IRepository.h"
#include "Hollin/Economy/AbstractProductManager.h"
#include "Hollin/Economy/EconomyCurrency.h"
#include "Hollin/Economy/IProductMerger.h"
#include "Meta/ICurrencyConfig.h"
#include "Progress/GameCurrency.h"
#include "Progress/IWallet.h"
#include "Progress/SavedCurrency.h"
#include "engine/DI/Ctor.h"

namespace Progress
{
// The saved meta currencies: the economy's manager and merger of EconomyCurrency. A new player gets every
// configured currency at its default amount, in memory until the next save.
class Wallet final : public Hollin::Economy::AbstractProductManager<Hollin::Economy::EconomyCurrency>,
                     public IWallet,
                     public Hollin::Economy::IProductMerger
{
public:
    // The loaded store is given by the progress install; the table comes from the container.
    using Inject = Engine::DI::Ctor<std::shared_ptr<Hollin::DataSaving::IRepository<SavedCurrency>>,
                                    std::shared_ptr<Meta::ICurrencyConfig>>;
    using Interfaces =
        Engine::DI::Interfaces<IWallet, Hollin::Economy::IProductMerger, Hollin::Economy::IProductManager>;

    Wallet(std::shared_ptr<Hollin::DataSaving::IRepository<SavedCurrency>> repository,
           std::shared_ptr<const Meta::ICurrencyConfig> currencyConfigs);

    void Save() override;

    [[nodiscard]] const std::vector<GameCurrencyPtr>& GetAll() const override { return _view; }
    [[nodiscard]] GameCurrencyPtr GetCurrency(std::string_view id) const override;
    void UpdateCurrency(std::string_view id, int delta) override;

    // Currencies go behind the other products, one summed amount per id (silent if any part is).
    [[nodiscard]] Hollin::Economy::ProductList TryMerge(const Hollin::Economy::ProductList& source) override;

protected:
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    AddInternal(std::shared_ptr<Hollin::Economy::EconomyCurrency> product,
                Hollin::Economy::ResourceAddMode addMode) override;
    [[nodiscard]] bool CanSpendInternal(const std::shared_ptr<Hollin::Economy::EconomyCurrency>& product) override;
    [[nodiscard]] Engine::Task<Hollin::Economy::ResponsePtr>
    SpendInternal(std::shared_ptr<Hollin::Economy::EconomyCurrency> product) override;
    [[nodiscard]] bool CanReceiveInternal(const std::shared_ptr<Hollin::Economy::EconomyCurrency>& product,
                                          Hollin::Economy::ResourceAddMode addMode) override;

private:
    [[nodiscard]] std::shared_ptr<GameCurrency> Find(std::string_view id) const;
    [[nodiscard]] std::shared_ptr<GameCurrency> Get(std::string_view id) const;

    std::shared_ptr<Hollin::DataSaving::IRepository<SavedCurrency>> _repository;
    std::shared_ptr<const Meta::ICurrencyConfig> _currencyConfigs;
    std::vector<std::shared_ptr<GameCurrency>> _gameCurrencies;
    std::vector<GameCurrencyPtr> _view;
};
} // namespace Progress
